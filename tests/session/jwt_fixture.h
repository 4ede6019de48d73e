#pragma once

#include <QByteArray>
#include <QString>

namespace testing_support {

// Unpadded base64url of `bytes`.
QByteArray base64Url(const QByteArray& bytes);

// A JWT whose payload part is `payloadPart` as it stands (header and signature are fixed texts; nothing
// checks the signature).
QString jwtWithPayloadPart(const QByteArray& payloadPart);

// A JWT carrying `claims` (JSON text), padded with spaces inside the object until the unpadded payload
// part's length leaves `remainder` (0, 2 or 3) over a multiple of 4.
QString jwtWithClaims(const QByteArray& claims, int remainder = 0);

} // namespace testing_support
