#include "check.h"
#include "targets.h"

#include "zentrel_authentication_token/jwt_payload.h"
#include "zentrel_authentication_token/user_model.h"

namespace wire = zentrel_network::wire;
using namespace zentrel_authentication_token;

namespace fuzz {

namespace {

std::optional<wire::Json> claimsOf(const QString& token) {
    try {
        return decodeJwtPayload(token);
    } catch (const wire::DecodeError&) {
        return std::nullopt;
    }
}

// What the token store does with accepted claims: read the user record and store its JSON text, which
// must read back into the same record.
void readUser(const wire::Json& claims) {
    check(claims.is_object(), "the claims are not an object");
    std::optional<UserModel> user;
    try {
        user = UserModel::fromMap(claims);
    } catch (const wire::DecodeError&) {
        return;
    }
    const QString written = user->toJson();
    try {
        check(UserModel::fromJson(written).toJson() == written, "a stored user record reads back changed");
    } catch (const wire::DecodeError& error) {
        fail(std::string("a stored user record does not read back: ") + error.what());
    }
}

} // namespace

// Input: a mode byte, then either the whole token as UTF-8 text (even modes), or the bytes of a payload
// that is base64url-encoded here, with or without its padding, and put between a header and a signature
// (odd modes). A payload is accepted exactly when its bytes are a UTF-8 JSON object, and then gives that
// object.
void jwtPayload(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::uint8_t mode = input.byte();
    if (mode % 2 == 0) {
        if (const auto claims = claimsOf(QString::fromUtf8(input.rest()))) {
            readUser(*claims);
        }
        return;
    }
    const QByteArray payload = input.rest();
    const bool padded = mode & 2;
    const QByteArray encoded =
        payload.toBase64(padded ? QByteArray::Base64UrlEncoding
                                : QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const auto claims = claimsOf(QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(encoded) +
                                 QStringLiteral(".c2lnbmF0dXJl"));
    std::optional<wire::Json> expected;
    try {
        expected = wire::decodeObject(payload);
    } catch (const wire::DecodeError&) {
    }
    check(claims.has_value() == expected.has_value(),
          claims ? "a payload that is not a UTF-8 JSON object is accepted"
                 : "a payload that is a UTF-8 JSON object is refused");
    if (claims) {
        check(*claims == *expected, "the claims differ from the payload's object");
        readUser(*claims);
    }
}

} // namespace fuzz
