#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace orvanta::middleware {

// What the route guards that ask about the stored token share: where they ask, their priority and the
// router's guard type.
class TokenMiddleware {
public:
    using TokenAvailable = std::function<bool()>;
    // The router's guard: the path to open instead, the same path to go on, or nothing to cancel.
    using Guard = std::function<std::optional<QString>(const QString& route)>;

    [[nodiscard]] int priority() const { return 0; }

protected:
    // Without a `tokenAvailable` of its own, the app's token store answers.
    explicit TokenMiddleware(TokenAvailable tokenAvailable);

    [[nodiscard]] bool tokenAvailable() const { return m_tokenAvailable(); }

private:
    TokenAvailable m_tokenAvailable;
};

} // namespace orvanta::middleware
