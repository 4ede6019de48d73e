#pragma once

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace zentrel_authentication_token {

// The claims of the access token. A missing or null claim gives an absent member; a claim of another type
// than its member's fails the reading.
struct UserModel {
    std::optional<qint64> nbf;                 // "nbf"
    std::optional<qint64> exp;                 // "exp"
    std::optional<QString> iss;                // "iss"
    std::optional<QString> clientId;           // "client_id"
    std::optional<QString> sub;                // "sub": the learner's people id
    std::optional<qint64> authTime;            // "auth_time"
    std::optional<QString> idp;                // "idp"
    std::optional<QString> givenName;          // "given_name"
    std::optional<QString> familyName;         // "family_name"
    std::optional<QString> address;            // "address"
    std::optional<std::vector<QString>> role;  // "role": absent, not empty, when missing
    std::optional<QString> subscriptionlevel;  // "subscriptionlevel"
    std::optional<QString> country;            // "country"
    std::optional<bool> needChangePassword;    // "need_change_password"
    std::optional<QString> jti;                // "jti"
    std::optional<qint64> iat;                 // "iat"
    std::optional<std::vector<QString>> scope; // "scope"
    std::optional<std::vector<QString>> amr;   // "amr"

    static UserModel fromMap(const zentrel_network::wire::Json& map);
    static UserModel fromJson(const QString& text);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
    [[nodiscard]] QString toJson() const;

    friend bool operator==(const UserModel&, const UserModel&) = default;
};

} // namespace zentrel_authentication_token
