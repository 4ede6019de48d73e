#include "zentrel_authentication_token/user_model.h"

UserModel UserModel::fromMap(const wire::Json& map) {
    wire::requireObject(map);
    UserModel m;
    m.nbf = wire::optInt(map, "nbf");
    m.exp = wire::optInt(map, "exp");
    m.iss = wire::optText(map, "iss");
    m.clientId = wire::optText(map, "client_id");
    m.sub = wire::optText(map, "sub");
    m.authTime = wire::optInt(map, "auth_time");
    m.idp = wire::optText(map, "idp");
    m.givenName = wire::optText(map, "given_name");
    m.familyName = wire::optText(map, "family_name");
    m.address = wire::optText(map, "address");
    m.role = wire::optTextList(map, "role");
    m.subscriptionlevel = wire::optText(map, "subscriptionlevel");
    m.country = wire::optText(map, "country");
    m.needChangePassword = wire::optBool(map, "need_change_password");
    m.jti = wire::optText(map, "jti");
    m.iat = wire::optInt(map, "iat");
    m.scope = wire::optTextList(map, "scope");
    m.amr = wire::optTextList(map, "amr");
    return m;
}

UserModel UserModel::fromJson(const QString& text) {
    return fromMap(wire::decodeObject(text));
}

wire::Json UserModel::toMap() const {
    wire::Json map = wire::Json::object();
    map["nbf"] = wire::write(nbf);
    map["exp"] = wire::write(exp);
    map["iss"] = wire::write(iss);
    map["client_id"] = wire::write(clientId);
    map["sub"] = wire::write(sub);
    map["auth_time"] = wire::write(authTime);
    map["idp"] = wire::write(idp);
    map["given_name"] = wire::write(givenName);
    map["family_name"] = wire::write(familyName);
    map["address"] = wire::write(address);
    map["role"] = wire::write(role);
    map["subscriptionlevel"] = wire::write(subscriptionlevel);
    map["country"] = wire::write(country);
    map["need_change_password"] = wire::write(needChangePassword);
    map["jti"] = wire::write(jti);
    map["iat"] = wire::write(iat);
    map["scope"] = wire::write(scope);
    map["amr"] = wire::write(amr);
    return map;
}

QString UserModel::toJson() const {
    return QString::fromUtf8(wire::encode(toMap()));
}
