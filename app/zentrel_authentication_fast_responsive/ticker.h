#pragma once

#include "app_services/app_services.h"

#include "zentrel_network/clock.h"

#include <QObject>

#include <functional>
#include <memory>

namespace zentrel_authentication_fast_responsive {

// The sign-in countdown's source of ticks, on the application's clock.
class Ticker {
public:
    // Ends the ticks it was given for when it is cancelled or destroyed.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

        void cancel();
        // Whether ticks are still to come.
        [[nodiscard]] bool isActive() const;

    private:
        friend class Ticker;
        struct Run;
        explicit Subscription(std::shared_ptr<Run> run);
        std::shared_ptr<Run> m_run;
    };

    explicit Ticker(zentrel_network::Clock& clock = app_services::AppServices::instance().clock());

    // Delivers 59, 58, ..., 0 to `onValue`: one value a second, the first one second after this call,
    // sixty in all. Nothing arrives once `context` is gone.
    [[nodiscard]] Subscription tick(QObject* context, std::function<void(int)> onValue) const;

    static constexpr int ticks = 60;

private:
    zentrel_network::Clock& m_clock;
};

} // namespace zentrel_authentication_fast_responsive
