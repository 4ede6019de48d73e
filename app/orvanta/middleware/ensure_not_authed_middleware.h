#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace orvanta::middleware {

// Keeps a signed-in learner off a route: with a stored token the navigation is cancelled and the current
// page stays.
class EnsureNotAuthedMiddleware {
public:
    using TokenAvailable = std::function<bool()>;
    // The router's guard: the path to open instead, the same path to go on, or nothing to cancel.
    using Guard = std::function<std::optional<QString>(const QString& route)>;

    explicit EnsureNotAuthedMiddleware(TokenAvailable tokenAvailable = {});

    [[nodiscard]] int priority() const { return 0; }
    [[nodiscard]] std::optional<QString> redirect(const QString& route) const;
    [[nodiscard]] Guard guard() const;

private:
    TokenAvailable m_tokenAvailable;
};

} // namespace orvanta::middleware
