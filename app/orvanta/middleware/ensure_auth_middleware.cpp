/*
 * Guards a route behind the stored token: with a token the asked route opens, and without one
 * "/login" opens instead.
 */
#include "orvanta/middleware/ensure_auth_middleware.h"

namespace orvanta::middleware {

EnsureAuthMiddleware::EnsureAuthMiddleware(TokenAvailable tokenAvailable)
    : TokenMiddleware(std::move(tokenAvailable)) {}

std::optional<QString> EnsureAuthMiddleware::redirect(const QString& route) const {
    return tokenAvailable() ? route : QStringLiteral("/login");
}

EnsureAuthMiddleware::Guard EnsureAuthMiddleware::guard() const {
    // The guard holds a copy of this middleware, token check included, so it stays usable after
    // this object is gone.
    return [self = *this](const QString& route) {
        return self.redirect(route);
    };
}

} // namespace orvanta::middleware
