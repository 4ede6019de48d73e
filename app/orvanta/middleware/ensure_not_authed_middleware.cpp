#include "orvanta/middleware/ensure_not_authed_middleware.h"

#include "orvanta/middleware/token_available.h"

namespace orvanta::middleware {

EnsureNotAuthedMiddleware::EnsureNotAuthedMiddleware(TokenAvailable tokenAvailable)
    : m_tokenAvailable(tokenAvailable ? std::move(tokenAvailable)
                                      : TokenAvailable([] { return storedTokenAvailable(); })) {}

std::optional<QString> EnsureNotAuthedMiddleware::redirect(const QString& route) const {
    if (m_tokenAvailable()) {
        return std::nullopt;
    }
    return route;
}

EnsureNotAuthedMiddleware::Guard EnsureNotAuthedMiddleware::guard() const {
    return [self = *this](const QString& route) {
        return self.redirect(route);
    };
}

} // namespace orvanta::middleware
