/*
 * Implements the sign-in store on top of the typed Barbarian storage. readModel returns nothing
 * for a missing key and otherwise reads through fromStoredJson, which unwraps the stored JSON
 * string literal and parses its text with the model's fromJson. createInstance has to finish
 * first, because every Barbarian call throws until the storage has been opened. saveToken writes
 * both keys and then notifies; removeToken deletes both and notifies only if a sign-in had been
 * stored.
 */
#include "zentrel_authentication_token/zentrel_authentication_token.h"

#include "zentrel_authentication_token/jwt_payload.h"
#include "zentrel_authentication_token/stored_models.h"

#include "zentrel_barbarian/barbarian.h"

namespace zentrel_authentication_token {

namespace {

// The stored models are JSON texts written as JSON string literals: the reader gets the decoded literal.
template <class Model> Model fromStoredJson(const zentrel_network::wire::Json& json) {
    // Anything but a JSON string fails the read: the model's JSON text is always stored wrapped as
    // a string literal.
    if (!json.is_string()) {
        throw zentrel_network::wire::DecodeError("a stored model is not a JSON text");
    }
    const std::string& text = json.get_ref<const std::string&>();
    return Model::fromJson(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

template <class Model> std::optional<Model> readModel(const QString& key) {
    // A missing key returns nullopt at once, without reaching the typed read.
    if (!zentrel_barbarian::Barbarian::contains(key)) {
        return std::nullopt;
    }
    return zentrel_barbarian::Barbarian::read<Model>(key, &fromStoredJson<Model>);
}

} // namespace

ZentrelAuthenticationToken::ZentrelAuthenticationToken(TokenRemoved onTokenRemoved,
                                                       TokenChecked onTokenChecked)
    : m_onTokenRemoved(std::move(onTokenRemoved))
    , m_onTokenChecked(std::move(onTokenChecked)) {}

QCoro::Task<std::shared_ptr<ZentrelAuthenticationToken>>
ZentrelAuthenticationToken::createInstance(TokenChecked onTokenChecked, TokenRemoved onTokenRemoved) {
    // Opening the storage comes before anything else, since the store's other calls throw
    // std::logic_error until init has finished.
    co_await zentrel_barbarian::Barbarian::init();
    // createInstance takes the checked callback first, while the constructor takes the removed
    // callback first, so the two are passed in swapped order here.
    co_return std::make_shared<ZentrelAuthenticationToken>(std::move(onTokenRemoved),
                                                           std::move(onTokenChecked));
}

void ZentrelAuthenticationToken::saveToken(const AccessTokenModel& model) {
    if (!model.accessToken) {
        throw zentrel_network::wire::DecodeError("the sign-in answer holds no access token");
    }
    // Both steps that can fail come before the first write.
    const UserModel user = UserModel::fromMap(decodeJwtPayload(*model.accessToken));
    // The access-token model is written before the user claims.
    zentrel_barbarian::Barbarian::write(kAccessTokenModelKey, model);
    zentrel_barbarian::Barbarian::write(kUserModelKey, user);
    if (m_onTokenChecked) {
        m_onTokenChecked();
    }
}

void ZentrelAuthenticationToken::removeToken() {
    // Whether anything was stored must be read before the removals, since afterwards neither key
    // is present any more.
    const bool signedIn = zentrel_barbarian::Barbarian::contains(kAccessTokenModelKey) ||
                          zentrel_barbarian::Barbarian::contains(kUserModelKey);
    zentrel_barbarian::Barbarian::remove(kAccessTokenModelKey);
    zentrel_barbarian::Barbarian::remove(kUserModelKey);
    if (signedIn && m_onTokenRemoved) {
        m_onTokenRemoved();
    }
}

bool ZentrelAuthenticationToken::removeTokenIfCurrent(const QString& accessToken) {
    const std::optional<AccessTokenModel> stored = getAccessTokenModel();
    // A stored model whose accessToken is empty compares unequal here, so nothing is removed and
    // false is returned.
    if (!stored || stored->accessToken != accessToken) {
        return false;
    }
    removeToken();
    return true;
}

void ZentrelAuthenticationToken::checkedToken() {
    if (m_onTokenChecked) {
        m_onTokenChecked();
    }
}

// The full model is read and decoded, so a key whose text no longer reads as a model counts as not
// signed in.
bool ZentrelAuthenticationToken::isTokenAvailable() const {
    return getAccessTokenModel().has_value();
}

std::optional<AccessTokenModel> ZentrelAuthenticationToken::getAccessTokenModel() const {
    return readModel<AccessTokenModel>(kAccessTokenModelKey);
}

std::optional<UserModel> ZentrelAuthenticationToken::getUserModel() const {
    return readModel<UserModel>(kUserModelKey);
}

} // namespace zentrel_authentication_token
