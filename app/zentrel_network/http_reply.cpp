#include "zentrel_network/http_reply.h"

#include <QStringDecoder>

namespace zentrel_network {

namespace {

// The charset parameter of a Content-Type value, without quotes; empty when there is none.
QByteArray charsetOf(const QByteArray& contentType) {
    for (const QByteArray& parameter : contentType.split(';').mid(1)) {
        const QByteArray trimmed = parameter.trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        if (equals < 0 || trimmed.left(equals).trimmed().toLower() != "charset") {
            continue;
        }
        QByteArray value = trimmed.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

} // namespace

QByteArray HttpReply::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QString HttpReply::bodyText() const {
    const QByteArray charset = charsetOf(header("Content-Type"));
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            return decoder.decode(body);
        }
    }
    return QString::fromUtf8(body);
}

QByteArray HttpReply::bodyUtf8() const {
    // Valid UTF-8 without a byte order mark decodes and encodes back to itself, whether the charset names
    // UTF-8 or nothing: a long answer is neither decoded nor copied.
    const QByteArray charset = charsetOf(header("Content-Type")).toLower();
    const bool utf8 = charset.isEmpty() || charset == "utf-8" || charset == "utf8";
    if (utf8 && !body.startsWith("\xEF\xBB\xBF") && QByteArrayView(body).isValidUtf8()) {
        return body;
    }
    return bodyText().toUtf8();
}

} // namespace zentrel_network
