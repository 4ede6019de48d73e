#include "ensure_auth_middleware.h"

#include "token_available.h"

EnsureAuthMiddleware::EnsureAuthMiddleware(TokenAvailable tokenAvailable)
    : m_tokenAvailable(tokenAvailable ? std::move(tokenAvailable)
                                      : TokenAvailable(orvanta::storedTokenAvailable)) {}

std::optional<QString> EnsureAuthMiddleware::redirect(const QString& route) const {
    return m_tokenAvailable() ? route : QStringLiteral("/login");
}

orvanta::RouteGuard EnsureAuthMiddleware::guard() const {
    return [self = *this](const QString& route) {
        return self.redirect(route);
    };
}
