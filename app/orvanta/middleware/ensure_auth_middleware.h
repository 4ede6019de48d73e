#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace orvanta::middleware {

// Lets a route open only with a stored token; without one, "/login" opens instead.
class EnsureAuthMiddleware {
public:
    using TokenAvailable = std::function<bool()>;
    // The router's guard: the path to open instead, the same path to go on, or nothing to cancel.
    using Guard = std::function<std::optional<QString>(const QString& route)>;

    explicit EnsureAuthMiddleware(TokenAvailable tokenAvailable = {});

    [[nodiscard]] int priority() const { return 0; }
    [[nodiscard]] std::optional<QString> redirect(const QString& route) const;
    [[nodiscard]] Guard guard() const;

private:
    TokenAvailable m_tokenAvailable;
};

} // namespace orvanta::middleware
