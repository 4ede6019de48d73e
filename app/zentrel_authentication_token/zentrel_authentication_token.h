#pragma once

#include "zentrel_authentication_token/access_token_model.h"
#include "zentrel_authentication_token/user_model.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zentrel_authentication_token {

// Keeps the learner's sign-in across runs: the gateway's AccessTokenModel and the claims of its access
// token, in the typed key-value storage. Signed in means that "AccessTokenModelKey" holds a readable
// model. Nothing is cached: every read decodes the stored text again.
class ZentrelAuthenticationToken {
public:
    using TokenChecked = std::function<void()>;
    // Asynchronous: started, never awaited.
    using TokenRemoved = std::function<QCoro::Task<>()>;

    static inline const QString kAccessTokenModelKey = QStringLiteral("AccessTokenModelKey");
    static inline const QString kUserModelKey = QStringLiteral("UserModel");

    ZentrelAuthenticationToken(TokenRemoved onTokenRemoved, TokenChecked onTokenChecked);

    // Waits until the storage is open, then gives the store.
    static QCoro::Task<std::shared_ptr<ZentrelAuthenticationToken>>
    createInstance(TokenChecked onTokenChecked, TokenRemoved onTokenRemoved);

    // Stores `model` and the claims of its access token, then runs the token-checked callback. A token
    // whose claims cannot be decoded writes nothing, runs nothing and throws wire::DecodeError.
    void saveToken(const AccessTokenModel& model);
    // Deletes both keys, then starts the token-removed callback when a sign-in was stored: a second
    // removal does not reset the session again.
    void removeToken();
    // Signs out only when `accessToken` is the stored access token: an answer to a request of an earlier
    // sign-in must not end the current one. True when it signed out.
    bool removeTokenIfCurrent(const QString& accessToken);
    // Runs the token-checked callback, with or without a stored token.
    void checkedToken();

    [[nodiscard]] bool isTokenAvailable() const;
    [[nodiscard]] std::optional<AccessTokenModel> getAccessTokenModel() const;
    [[nodiscard]] std::optional<UserModel> getUserModel() const;

private:
    TokenRemoved m_onTokenRemoved;
    TokenChecked m_onTokenChecked;
};

} // namespace zentrel_authentication_token
