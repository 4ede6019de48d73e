#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <optional>

namespace sample_gateway {

// Issues the access tokens of this run as JWTs signed with a key made at start-up, and recognises them
// again. A token from another run or another issuer is refused.
class TokenIssuer {
public:
    TokenIssuer();

    [[nodiscard]] QString issue(const nlohmann::ordered_json& claims) const;
    // The claims of a token this run issued and that has not expired.
    [[nodiscard]] std::optional<nlohmann::ordered_json> verify(const QByteArray& token) const;

private:
    [[nodiscard]] QByteArray sign(const QByteArray& signingInput) const;
    QByteArray m_key;
};

} // namespace sample_gateway
