#pragma once

#include "orvanta/routes/route_definition.h"

#include <QString>

#include <functional>
#include <optional>

// Lets a route open only with a stored token; without one, "/login" opens instead.
class EnsureAuthMiddleware {
public:
    using TokenAvailable = std::function<bool()>;

    explicit EnsureAuthMiddleware(TokenAvailable tokenAvailable = {});

    [[nodiscard]] int priority() const { return 0; }
    [[nodiscard]] std::optional<QString> redirect(const QString& route) const;
    [[nodiscard]] orvanta::RouteGuard guard() const;

private:
    TokenAvailable m_tokenAvailable;
};
