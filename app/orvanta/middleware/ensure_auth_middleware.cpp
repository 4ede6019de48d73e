#include "orvanta/middleware/ensure_auth_middleware.h"

#include "orvanta/middleware/token_available.h"

namespace orvanta::middleware {

EnsureAuthMiddleware::EnsureAuthMiddleware(TokenAvailable tokenAvailable)
    : m_tokenAvailable(tokenAvailable ? std::move(tokenAvailable)
                                      : TokenAvailable([] { return storedTokenAvailable(); })) {}

std::optional<QString> EnsureAuthMiddleware::redirect(const QString& route) const {
    return m_tokenAvailable() ? route : QStringLiteral("/login");
}

EnsureAuthMiddleware::Guard EnsureAuthMiddleware::guard() const {
    return [self = *this](const QString& route) {
        return self.redirect(route);
    };
}

} // namespace orvanta::middleware
