#pragma once

#include "orvanta/routes/route_definition.h"

#include <QString>

#include <functional>
#include <optional>

// Keeps a signed-in learner off a route: with a stored token the navigation is cancelled and the current
// page stays.
class EnsureNotAuthedMiddleware {
public:
    using TokenAvailable = std::function<bool()>;

    explicit EnsureNotAuthedMiddleware(TokenAvailable tokenAvailable = {});

    [[nodiscard]] int priority() const { return 0; }
    [[nodiscard]] std::optional<QString> redirect(const QString& route) const;
    [[nodiscard]] orvanta::RouteGuard guard() const;

private:
    TokenAvailable m_tokenAvailable;
};
