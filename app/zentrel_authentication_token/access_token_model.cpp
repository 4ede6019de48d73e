#include "zentrel_authentication_token/access_token_model.h"

AccessTokenModel AccessTokenModel::fromMap(const wire::Json& map) {
    wire::requireObject(map);
    AccessTokenModel m;
    m.accessToken = wire::optText(map, "access_token");
    m.expiresIn = wire::optInt(map, "expires_in");
    m.tokenType = wire::optText(map, "token_type");
    m.refreshToken = wire::optText(map, "refresh_token");
    m.scope = wire::optText(map, "scope");
    m.sub = wire::optText(map, "sub");
    m.needChangePassword = wire::optBool(map, "need_change_password");
    m.username = wire::optText(map, "username");
    m.email = wire::any(map, "email");
    m.phone = wire::optText(map, "phone");
    m.firstName = wire::optText(map, "firstName");
    m.lastName = wire::optText(map, "lastName");
    m.image = wire::any(map, "image");
    m.needUpdateProfile = wire::optBool(map, "need_update_profile");
    return m;
}

AccessTokenModel AccessTokenModel::fromJson(const QString& text) {
    return fromMap(wire::decodeObject(text));
}

wire::Json AccessTokenModel::toMap() const {
    wire::Json map = wire::Json::object();
    map["access_token"] = wire::write(accessToken);
    map["expires_in"] = wire::write(expiresIn);
    map["token_type"] = wire::write(tokenType);
    map["refresh_token"] = wire::write(refreshToken);
    map["scope"] = wire::write(scope);
    map["sub"] = wire::write(sub);
    map["need_change_password"] = wire::write(needChangePassword);
    map["username"] = wire::write(username);
    map["email"] = email;
    map["phone"] = wire::write(phone);
    map["firstName"] = wire::write(firstName);
    map["lastName"] = wire::write(lastName);
    map["image"] = image;
    map["need_update_profile"] = wire::write(needUpdateProfile);
    return map;
}

QString AccessTokenModel::toJson() const {
    return QString::fromUtf8(wire::encode(toMap()));
}
