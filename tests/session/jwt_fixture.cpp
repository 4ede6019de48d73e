/*
 * Builds JWT strings for tests: a fixed header and signature text around a base64url payload.
 * jwtWithClaims also adjusts the payload length so tests can reach each unpadded length class.
 */
#include "jwt_fixture.h"

namespace testing_support {

QByteArray base64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString jwtWithPayloadPart(const QByteArray& payloadPart) {
    return QStringLiteral("eyJhbGciOiJSUzI1NiIsInR5cCI6IkpXVCJ9.") + QString::fromLatin1(payloadPart) +
           QStringLiteral(".c2lnbmF0dXJl");
}

QString jwtWithClaims(const QByteArray& claims, int remainder) {
    QByteArray padded = claims;
    // Spaces after the opening brace keep the JSON the same object.
    while (base64Url(padded).size() % 4 != remainder) {
        // Inserting at index 1 puts the blanks just after the first character, which must be the
        // opening brace.
        padded.insert(1, ' ');
    }
    return jwtWithPayloadPart(base64Url(padded));
}

} // namespace testing_support
