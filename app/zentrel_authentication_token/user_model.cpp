/*
 * Reads and writes the access token's claims as UserModel. fromMap checks that it was given an
 * object, then fills each member through a typed wire reader; fromJson first decodes text into an
 * object. toMap and toJson go the other way and always emit all eighteen claim keys under the same
 * names that fromMap reads, so the two directions stay in step.
 */
#include "zentrel_authentication_token/user_model.h"

namespace zentrel_authentication_token {

UserModel UserModel::fromMap(const zentrel_network::wire::Json& map) {
    // Anything but an object is refused here, before a single claim is looked at.
    zentrel_network::wire::requireObject(map);
    UserModel m;
    // nbf, exp, auth_time and iat are read as 64-bit integers; a claim of another JSON type fails
    // the whole reading, as the header states.
    m.nbf = zentrel_network::wire::optInt(map, "nbf");
    m.exp = zentrel_network::wire::optInt(map, "exp");
    m.iss = zentrel_network::wire::optText(map, "iss");
    m.clientId = zentrel_network::wire::optText(map, "client_id");
    m.sub = zentrel_network::wire::optText(map, "sub");
    m.authTime = zentrel_network::wire::optInt(map, "auth_time");
    m.idp = zentrel_network::wire::optText(map, "idp");
    m.givenName = zentrel_network::wire::optText(map, "given_name");
    m.familyName = zentrel_network::wire::optText(map, "family_name");
    m.address = zentrel_network::wire::optText(map, "address");
    // role, scope and amr go through the list reader; a missing claim leaves the optional empty
    // rather than holding an empty vector.
    m.role = zentrel_network::wire::optTextList(map, "role");
    m.subscriptionlevel = zentrel_network::wire::optText(map, "subscriptionlevel");
    m.country = zentrel_network::wire::optText(map, "country");
    m.needChangePassword = zentrel_network::wire::optBool(map, "need_change_password");
    m.jti = zentrel_network::wire::optText(map, "jti");
    m.iat = zentrel_network::wire::optInt(map, "iat");
    m.scope = zentrel_network::wire::optTextList(map, "scope");
    m.amr = zentrel_network::wire::optTextList(map, "amr");
    return m;
}

UserModel UserModel::fromJson(const QString& text) {
    return fromMap(zentrel_network::wire::decodeObject(text));
}

zentrel_network::wire::Json UserModel::toMap() const {
    zentrel_network::wire::Json map = zentrel_network::wire::Json::object();
    // Every key is assigned, absent members included; what stands under the key for an empty
    // optional is whatever wire::write gives for it.
    map["nbf"] = zentrel_network::wire::write(nbf);
    map["exp"] = zentrel_network::wire::write(exp);
    map["iss"] = zentrel_network::wire::write(iss);
    map["client_id"] = zentrel_network::wire::write(clientId);
    map["sub"] = zentrel_network::wire::write(sub);
    map["auth_time"] = zentrel_network::wire::write(authTime);
    map["idp"] = zentrel_network::wire::write(idp);
    map["given_name"] = zentrel_network::wire::write(givenName);
    map["family_name"] = zentrel_network::wire::write(familyName);
    map["address"] = zentrel_network::wire::write(address);
    map["role"] = zentrel_network::wire::write(role);
    map["subscriptionlevel"] = zentrel_network::wire::write(subscriptionlevel);
    map["country"] = zentrel_network::wire::write(country);
    map["need_change_password"] = zentrel_network::wire::write(needChangePassword);
    map["jti"] = zentrel_network::wire::write(jti);
    map["iat"] = zentrel_network::wire::write(iat);
    map["scope"] = zentrel_network::wire::write(scope);
    map["amr"] = zentrel_network::wire::write(amr);
    return map;
}

// The encoded bytes are read as UTF-8 into the returned QString.
QString UserModel::toJson() const {
    return QString::fromUtf8(zentrel_network::wire::encode(toMap()));
}

} // namespace zentrel_authentication_token
