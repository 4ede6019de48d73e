#include "zentrel_authentication_fast_responsive/ticker.h"

#include <algorithm>
#include <chrono>

namespace zentrel_authentication_fast_responsive {

// One listening: the chain of scheduled ticks. The scheduled actions hold it weakly.
struct Ticker::Subscription::Run : std::enable_shared_from_this<Run> {
    zentrel_network::Clock& clock;
    QPointer<QObject> context;
    std::function<void(int)> onValue;
    std::chrono::milliseconds start;
    int delivered = 0;
    zentrel_network::Clock::Id pending = 0;
    bool active = true;

    Run(zentrel_network::Clock& c, QObject* ctx, std::function<void(int)> callback)
        : clock(c)
        , context(ctx)
        , onValue(std::move(callback))
        , start(c.elapsed()) {}

    // Each tick is due a whole number of seconds after the start, so waits do not add up to a drift. The
    // seconds are steady ones: a wall clock set back or forward neither stops nor hurries the countdown.
    void scheduleNext() {
        const auto due = start + std::chrono::seconds(delivered + 1);
        const auto delay = std::max(std::chrono::milliseconds(0), due - clock.elapsed());
        std::weak_ptr<Run> weak = weak_from_this();
        pending = clock.schedule(delay, context, [weak] {
            if (auto run = weak.lock()) {
                run->fire();
            }
        });
    }

    void fire() {
        pending = 0;
        if (!active || !context) {
            return;
        }
        const int value = Ticker::ticks - 1 - delivered;
        ++delivered;
        active = delivered < Ticker::ticks;
        if (active) {
            scheduleNext();
        }
        onValue(value);
    }

    void cancel() {
        active = false;
        if (pending != 0) {
            clock.cancel(pending);
            pending = 0;
        }
    }
};

Ticker::Subscription::Subscription(std::shared_ptr<Run> run)
    : m_run(std::move(run)) {}

Ticker::Subscription::Subscription(Subscription&& other) noexcept
    : m_run(std::move(other.m_run)) {}

Ticker::Subscription& Ticker::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        m_run = std::move(other.m_run);
    }
    return *this;
}

Ticker::Subscription::~Subscription() {
    cancel();
}

void Ticker::Subscription::cancel() {
    if (m_run) {
        m_run->cancel();
        m_run.reset();
    }
}

bool Ticker::Subscription::isActive() const {
    return m_run && m_run->active;
}

Ticker::Ticker(zentrel_network::Clock& clock)
    : m_clock(clock) {}

Ticker::Subscription Ticker::tick(QObject* context, std::function<void(int)> onValue) const {
    auto run = std::make_shared<Subscription::Run>(m_clock, context, std::move(onValue));
    run->scheduleNext();
    return Subscription(std::move(run));
}

} // namespace zentrel_authentication_fast_responsive
