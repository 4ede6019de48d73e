/*
 * Extracts the claims object from a JWT without checking its signature. decodeJwtPayload splits
 * the token on ".", rejects a middle part with characters outside Latin-1, restores any missing
 * padding and hands the part to the local base64url decoder, which maps each character through
 * sextet. The decoded bytes must be valid UTF-8 and their text a JSON object; every failure throws
 * wire::DecodeError.
 */
#include "zentrel_authentication_token/jwt_payload.h"

#include <QStringDecoder>

namespace zentrel_authentication_token {

namespace {

// The value of one base64url character, or -1.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '-') {
        return 62;
    }
    if (c == '_') {
        return 63;
    }
    return -1;
}

// Decodes padded base64url text (a length that is a multiple of 4, at most two "=" at its end).
QByteArray decodeBase64Url(const QByteArray& text) {
    if (text.size() % 4 != 0) {
        throw zentrel_network::wire::DecodeError("the token's payload is not base64url");
    }
    qsizetype padding = 0;
    // Counting stops at two, so a third "=" stays in the text and sextet rejects it below. For
    // "QQ==" the padding is 2 and only "QQ" is decoded.
    while (padding < 2 && padding < text.size() && text.at(text.size() - 1 - padding) == '=') {
        ++padding;
    }
    QByteArray out;
    out.reserve(text.size() / 4 * 3);
    quint32 buffer = 0;
    int bits = 0;
    for (qsizetype i = 0; i < text.size() - padding; ++i) {
        const int value = sextet(text.at(i));
        if (value < 0) {
            throw zentrel_network::wire::DecodeError("the token's payload is not base64url");
        }
        // Each character adds six bits, and whenever eight or more are waiting the top eight
        // become a byte. For "QQ" (16, 16): the buffer reaches 1040 with 12 bits, bits drops to 4,
        // and 1040 >> 4 = 65 gives "A"; the last four bits are dropped. Only the low 14 bits are
        // ever read, so older bits shifting out of the 32-bit buffer lose nothing.
        buffer = (buffer << 6) | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

} // namespace

zentrel_network::wire::Json decodeJwtPayload(const QString& token) {
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3) {
        throw zentrel_network::wire::DecodeError("the access token does not have three parts");
    }
    QByteArray payload = parts.at(1).toLatin1();
    // toLatin1 replaces characters it cannot represent, so comparing against the round trip
    // catches any such character instead of passing a replacement byte to the decoder.
    if (parts.at(1).size() != payload.size() || parts.at(1) != QString::fromLatin1(payload)) {
        throw zentrel_network::wire::DecodeError("the token's payload is not base64url");
    }
    // A base64url length leaves 0, 2 or 3 over a multiple of four; 1 over cannot encode whole
    // bytes. A 6-character part gets "==" and becomes 8 characters long.
    switch (payload.size() % 4) {
    case 0:
        break;
    case 2:
        payload += "==";
        break;
    case 3:
        payload += '=';
        break;
    default:
        throw zentrel_network::wire::DecodeError("the token's payload has an impossible length");
    }
    const QByteArray bytes = decodeBase64Url(payload);
    // A stateless decoder plus the hasError check turns malformed byte sequences into a
    // DecodeError instead of replacement characters in the text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        throw zentrel_network::wire::DecodeError("the token's payload is not UTF-8");
    }
    return zentrel_network::wire::decodeObject(text);
}

} // namespace zentrel_authentication_token
