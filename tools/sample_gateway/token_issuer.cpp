/*
 * Makes and checks HS256 JSON Web Tokens signed with a random 32-byte key held only in memory.
 * issue base64url-encodes the header and the claims, joins them with a dot and appends their
 * HMAC-SHA256. verify recomputes that signature over the first two segments before it decodes
 * anything.
 */
#include "token_issuer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace sample_gateway {

namespace {

// Base64url without "=" padding, as JWT segments are written.
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray toBytes(const nlohmann::ordered_json& value) {
    const std::string text = value.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

bool equalInConstantTime(const QByteArray& left, const QByteArray& right) {
    if (left.size() != right.size()) {
        return false;
    }
    // Differences are ORed together, so the loop's time does not depend on where the first
    // mismatch lies.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i) {
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    }
    return difference == 0;
}

} // namespace

TokenIssuer::TokenIssuer() {
    m_key.resize(32);
    // Fills the 32 bytes as 8 words of 4 bytes (32 / 4).
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(m_key.data()), m_key.size() / 4);
}

QString TokenIssuer::issue(const nlohmann::ordered_json& claims) const {
    const nlohmann::ordered_json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    const QByteArray signingInput =
        toBytes(header).toBase64(kBase64Url) + '.' + toBytes(claims).toBase64(kBase64Url);
    return QString::fromLatin1(signingInput + '.' + sign(signingInput).toBase64(kBase64Url));
}

std::optional<nlohmann::ordered_json> TokenIssuer::verify(const QByteArray& token) const {
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const QByteArray signingInput = parts[0] + '.' + parts[1];
    // The encoded text is compared, so a signature with padding is refused.
    if (!equalInConstantTime(sign(signingInput).toBase64(kBase64Url), parts[2])) {
        return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(parts[1], QByteArray::Base64UrlEncoding);
    if (!decoded) {
        return std::nullopt;
    }
    // With exceptions off, invalid JSON parses to a discarded value, which is not an object and is
    // refused below.
    auto claims =
        nlohmann::ordered_json::parse(decoded.decoded.begin(), decoded.decoded.end(), nullptr, false);
    // An "exp" equal to the current second already counts as expired.
    if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number_integer() ||
        claims["exp"].get<qint64>() <= QDateTime::currentSecsSinceEpoch()) {
        return std::nullopt;
    }
    return claims;
}

QByteArray TokenIssuer::sign(const QByteArray& signingInput) const {
    return QMessageAuthenticationCode::hash(signingInput, m_key, QCryptographicHash::Sha256);
}

} // namespace sample_gateway
