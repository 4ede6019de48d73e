/*
 * Converts the password-less sign-in answer between its JSON object form and AccessTokenModel, in
 * both directions, through the wire helpers. fromJson decodes text into an object and hands it to
 * fromMap; toJson builds the object with toMap and encodes it as UTF-8 text. Both directions use
 * the same fourteen keys, spelled exactly as the header's member comments give them.
 */
#include "zentrel_authentication_token/access_token_model.h"

namespace zentrel_authentication_token {

AccessTokenModel AccessTokenModel::fromMap(const zentrel_network::wire::Json& map) {
    // The top level is checked to be an object before any member is read, so a text holding an
    // array or a scalar goes no further.
    zentrel_network::wire::requireObject(map);
    AccessTokenModel m;
    m.accessToken = zentrel_network::wire::optText(map, "access_token");
    m.expiresIn = zentrel_network::wire::optInt(map, "expires_in");
    m.tokenType = zentrel_network::wire::optText(map, "token_type");
    m.refreshToken = zentrel_network::wire::optText(map, "refresh_token");
    m.scope = zentrel_network::wire::optText(map, "scope");
    m.sub = zentrel_network::wire::optText(map, "sub");
    m.needChangePassword = zentrel_network::wire::optBool(map, "need_change_password");
    m.username = zentrel_network::wire::optText(map, "username");
    // email and image are read with wire::any rather than a typed reader, so whatever JSON value
    // the gateway sends under these keys is kept as it came.
    m.email = zentrel_network::wire::any(map, "email");
    m.phone = zentrel_network::wire::optText(map, "phone");
    m.firstName = zentrel_network::wire::optText(map, "firstName");
    m.lastName = zentrel_network::wire::optText(map, "lastName");
    m.image = zentrel_network::wire::any(map, "image");
    m.needUpdateProfile = zentrel_network::wire::optBool(map, "need_update_profile");
    return m;
}

AccessTokenModel AccessTokenModel::fromJson(const QString& text) {
    return fromMap(zentrel_network::wire::decodeObject(text));
}

zentrel_network::wire::Json AccessTokenModel::toMap() const {
    zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
    map["access_token"] = zentrel_network::wire::write(accessToken);
    map["expires_in"] = zentrel_network::wire::write(expiresIn);
    map["token_type"] = zentrel_network::wire::write(tokenType);
    map["refresh_token"] = zentrel_network::wire::write(refreshToken);
    map["scope"] = zentrel_network::wire::write(scope);
    map["sub"] = zentrel_network::wire::write(sub);
    map["need_change_password"] = zentrel_network::wire::write(needChangePassword);
    map["username"] = zentrel_network::wire::write(username);
    // email and image go back out as the held Json values, with no write conversion, mirroring how
    // fromMap took them in.
    map["email"] = email;
    map["phone"] = zentrel_network::wire::write(phone);
    map["firstName"] = zentrel_network::wire::write(firstName);
    map["lastName"] = zentrel_network::wire::write(lastName);
    map["image"] = image;
    map["need_update_profile"] = zentrel_network::wire::write(needUpdateProfile);
    return map;
}

// The bytes from wire::encode are read as UTF-8 into the returned QString.
QString AccessTokenModel::toJson() const {
    return QString::fromUtf8(zentrel_network::wire::encode(toMap()));
}

} // namespace zentrel_authentication_token
