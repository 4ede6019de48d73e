#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>

namespace zentrel_network {

// Every wait and tick of the application goes through a clock, so tests move time instead of sleeping.
// The application's clock is the composition root's (AppServices::clock()); what waits or measures takes
// it when it is made.
class Clock {
public:
    using Id = quint64;

    virtual ~Clock() = default;

    // The current local time, as the learner has set it: it may jump either way. Never measure a
    // duration with it.
    [[nodiscard]] virtual QDateTime now() const = 0;
    // Time since an arbitrary start on a steady clock that moves on when the wall clock is set back or
    // forward: every duration (a countdown, a limit of inactivity, a double press) is measured on it.
    [[nodiscard]] virtual std::chrono::milliseconds elapsed() const = 0;
    // Runs `action` once after `delay` on the event loop, unless `context` is gone by then or the
    // returned id is cancelled.
    virtual Id schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) = 0;
    virtual void cancel(Id id) = 0;

    // Resumes the awaiting coroutine after `delay`. It always resumes: callers re-check what they guard.
    QCoro::Task<> sleep(std::chrono::milliseconds delay);
};

// Real time, on Qt timers.
class SystemClock final : public Clock {
public:
    SystemClock();
    // Its pending actions end with it.
    ~SystemClock() override;

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] std::chrono::milliseconds elapsed() const override;
    Id schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override;
    void cancel(Id id) override;

private:
    QElapsedTimer m_steady;
    Id m_next = 1;
    std::map<Id, QPointer<QObject>> m_timers;
};

} // namespace zentrel_network
