#include "zentrel_network/multipart_body.h"

namespace zentrel_network {

// Writes as percent escapes what a parser of the header would read otherwise than as the name's own
// characters, as browsers do for a form's file names, and a few more:
// - a double quote, which ends the quoted text, and a line break, which starts a header of its own;
// - a backslash, which a parser of quoted text takes as escaping the next character;
// - every other control character (a NUL ends the value for a parser in C; HTTP allows none of them);
// - the "=" of "=?", which would start an encoded word that MIME parsers decode into another name.
QByteArray escapedMultipartFileName(const QString& fileName) {
    const QByteArray utf8 = fileName.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar c = uchar(utf8.at(i));
        const bool encodedWord = c == '=' && i + 1 < utf8.size() && utf8.at(i + 1) == '?';
        if (c == '"' || c == '\\' || c < 0x20 || c == 0x7f || encodedWord) {
            out += '%';
            out += QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        } else {
            out += char(c);
        }
    }
    return out;
}

QByteArray multipartFileBody(const QByteArray& boundary, const QByteArray& fieldName, const QString& fileName,
                             const QByteArray& bytes) {
    return "--" + boundary + "\r\n" + "Content-Disposition: form-data; name=\"" + fieldName +
           "\"; filename=\"" + escapedMultipartFileName(fileName) + "\"\r\n" +
           "Content-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--" + boundary + "--\r\n";
}

} // namespace zentrel_network
