#pragma once

#include <QByteArray>
#include <QString>

namespace zentrel_network {

// The body of a multipart/form-data upload of one file: one part named `fieldName` with the file's name,
// the type application/octet-stream and the bytes, between `boundary` delimiters. `boundary` must not
// occur in `bytes`.
[[nodiscard]] QByteArray multipartFileBody(const QByteArray& boundary, const QByteArray& fieldName,
                                           const QString& fileName, const QByteArray& bytes);

// A file name as it stands between the quotes of its filename parameter, UTF-8 encoded.
[[nodiscard]] QByteArray escapedMultipartFileName(const QString& fileName);

} // namespace zentrel_network
