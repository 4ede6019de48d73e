#pragma once

#include "zentrel_network/wire/json.h"

#include <QString>

#include <optional>

namespace zentrel_authentication_token {

// The answer of the password-less sign-in: a bare object, without the answer envelope.
struct AccessTokenModel {
    std::optional<QString> accessToken;     // "access_token": a JWT
    std::optional<qint64> expiresIn;        // "expires_in"
    std::optional<QString> tokenType;       // "token_type"
    std::optional<QString> refreshToken;    // "refresh_token"
    std::optional<QString> scope;           // "scope"
    std::optional<QString> sub;             // "sub"
    std::optional<bool> needChangePassword; // "need_change_password"
    std::optional<QString> username;        // "username"
    zentrel_network::wire::Json email;      // "email": any JSON value, held unchanged
    std::optional<QString> phone;           // "phone"
    std::optional<QString> firstName;       // "firstName"
    std::optional<QString> lastName;        // "lastName"
    zentrel_network::wire::Json image;      // "image": any JSON value, held unchanged
    std::optional<bool> needUpdateProfile;  // "need_update_profile"

    static AccessTokenModel fromMap(const zentrel_network::wire::Json& map);
    static AccessTokenModel fromJson(const QString& text);
    [[nodiscard]] zentrel_network::wire::Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

} // namespace zentrel_authentication_token
