#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace zentrel_network {

// What the gateway answered: status, headers in wire order and the whole body.
struct HttpReply {
    int status = 999;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (compared without regard to case); empty when there is none.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
    // The body as text, decoded by the charset that Content-Type names. Without a charset, or with one
    // that is not known, it is UTF-8, the JSON default.
    [[nodiscard]] QString bodyText() const;
    // The body text as UTF-8, what the JSON reader takes: bodyText() encoded again, or the body itself
    // (shared, not copied) when it is UTF-8 already, as the gateway sends it.
    [[nodiscard]] QByteArray bodyUtf8() const;
};

} // namespace zentrel_network
