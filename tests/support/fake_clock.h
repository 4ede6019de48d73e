#pragma once

#include "app_services/app_services.h"
#include "zentrel_network/clock.h"

#include <map>
#include <optional>

namespace testing_support {

// A clock that moves only when the test says so. Put it in place with AppServices::useClock. Like the
// system's, it has a wall clock that can be set (now) and a steady one that only moves on (elapsed);
// actions fall due on the steady one.
class FakeClock final : public zentrel_network::Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 3, 20), QTime(10, 0), Qt::LocalTime));

    [[nodiscard]] QDateTime now() const override { return m_now; }
    [[nodiscard]] std::chrono::milliseconds elapsed() const override { return m_elapsed; }
    Id schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override;
    void cancel(Id id) override;

    // Moves time forward by `step`, running every action that falls due, in time order, with the
    // event loop's pending work processed after each.
    void advance(std::chrono::milliseconds step);
    // Sets the wall clock by `jump` (back when negative), as a learner or a time service would: no time
    // passes and nothing falls due.
    void setWallClockBy(std::chrono::milliseconds jump) { m_now = m_now.addMSecs(jump.count()); }
    // How many actions are waiting.
    [[nodiscard]] int pending() const { return int(m_actions.size()); }
    // How long until the next action that will still run (its context lives, or it has none); nothing
    // when none will.
    [[nodiscard]] std::optional<std::chrono::milliseconds> nextDue() const;

private:
    struct Action {
        std::chrono::milliseconds due;
        Id id;
        QPointer<QObject> context;
        bool guarded;
        std::function<void()> run;
    };
    QDateTime m_now;
    std::chrono::milliseconds m_elapsed{0};
    Id m_next = 1;
    std::map<Id, Action> m_actions;
};

// Puts a fake clock in place of the application's for a scope. Whatever took it ends with the scope:
// the application's services are reset when it ends, before the clock goes.
class ScopedFakeClock {
public:
    ScopedFakeClock() { app_services::AppServices::instance().useClock(&clock); }
    ~ScopedFakeClock() { app_services::AppServices::reset(); }
    // Ends the application's services and starts fresh ones on this clock, as a new run would.
    void restart() {
        app_services::AppServices::reset();
        app_services::AppServices::instance().useClock(&clock);
    }
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
    FakeClock clock;
};

} // namespace testing_support
