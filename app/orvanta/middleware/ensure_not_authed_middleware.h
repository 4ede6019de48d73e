#pragma once

#include "orvanta/middleware/token_middleware.h"

#include <QString>

#include <optional>

namespace orvanta::middleware {

// Keeps a signed-in learner off a route: with a stored token the navigation is cancelled and the current
// page stays.
class EnsureNotAuthedMiddleware : public TokenMiddleware {
public:
    explicit EnsureNotAuthedMiddleware(TokenAvailable tokenAvailable = {});

    [[nodiscard]] std::optional<QString> redirect(const QString& route) const;
    [[nodiscard]] Guard guard() const;
};

} // namespace orvanta::middleware
