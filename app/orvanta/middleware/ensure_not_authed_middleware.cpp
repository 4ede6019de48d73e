/*
 * Returns the asked route when no token is stored, and nothing when one is, which cancels the
 * navigation and keeps the current page.
 */
#include "orvanta/middleware/ensure_not_authed_middleware.h"

namespace orvanta::middleware {

EnsureNotAuthedMiddleware::EnsureNotAuthedMiddleware(TokenAvailable tokenAvailable)
    : TokenMiddleware(std::move(tokenAvailable)) {}

std::optional<QString> EnsureNotAuthedMiddleware::redirect(const QString& route) const {
    if (tokenAvailable()) {
        return std::nullopt;
    }
    return route;
}

EnsureNotAuthedMiddleware::Guard EnsureNotAuthedMiddleware::guard() const {
    // The lambda copies this middleware and its token check, so the router may keep the guard
    // longer than this object lives.
    return [self = *this](const QString& route) {
        return self.redirect(route);
    };
}

} // namespace orvanta::middleware
