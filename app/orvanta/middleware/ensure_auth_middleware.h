#pragma once

#include "orvanta/middleware/token_middleware.h"

#include <QString>

#include <optional>

namespace orvanta::middleware {

// Lets a route open only with a stored token; without one, "/login" opens instead.
class EnsureAuthMiddleware : public TokenMiddleware {
public:
    explicit EnsureAuthMiddleware(TokenAvailable tokenAvailable = {});

    [[nodiscard]] std::optional<QString> redirect(const QString& route) const;
    [[nodiscard]] Guard guard() const;
};

} // namespace orvanta::middleware
