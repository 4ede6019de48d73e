#include "zentrel_network/multipart_body.h"

namespace zentrel_network {

#include <algorithm>
#include <cstring>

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

QByteArray multipartFileHead(const QByteArray& boundary, const QByteArray& fieldName,
                             const QString& fileName) {
    return "--" + boundary + "\r\n" + "Content-Disposition: form-data; name=\"" + fieldName +
           "\"; filename=\"" + escapedMultipartFileName(fileName) + "\"\r\n" +
           "Content-Type: application/octet-stream\r\n\r\n";
}

QByteArray multipartFileTail(const QByteArray& boundary) {
    return "\r\n--" + boundary + "--\r\n";
}

QByteArray multipartFileBody(const QByteArray& boundary, const QByteArray& fieldName, const QString& fileName,
                             const QByteArray& bytes) {
    return multipartFileHead(boundary, fieldName, fileName) + bytes + multipartFileTail(boundary);
}

MultipartFileDevice::MultipartFileDevice(QByteArray head, const QString& filePath, QByteArray tail,
                                         QObject* parent)
    : QIODevice(parent)
    , m_head(std::move(head))
    , m_file(std::make_unique<QFile>(filePath))
    , m_tail(std::move(tail)) {
    if (!m_file->open(QIODevice::ReadOnly) || m_file->isSequential()) {
        m_file.reset();
        return;
    }
    m_fileSize = m_file->size();
    open(QIODevice::ReadOnly);
}

MultipartFileDevice::~MultipartFileDevice() = default;

qint64 MultipartFileDevice::size() const {
    return m_head.size() + m_fileSize + m_tail.size();
}

qint64 MultipartFileDevice::readData(char* data, qint64 maxSize) {
    const qint64 at = m_sent;
    if (at >= size()) {
        return -1;
    }
    if (at < m_head.size()) {
        const qint64 count = std::min(m_head.size() - at, maxSize);
        std::memcpy(data, m_head.constData() + at, size_t(count));
        m_sent += count;
        return count;
    }
    const qint64 inFile = at - m_head.size();
    if (inFile < m_fileSize) {
        // Reads follow on from each other, so the file's own position is where this read starts.
        const qint64 count = m_file->read(data, std::min(m_fileSize - inFile, maxSize));
        if (count <= 0) {
            setErrorString(QStringLiteral("the file ended before its size"));
            return -1;
        }
        m_sent += count;
        return count;
    }
    const qint64 inTail = inFile - m_fileSize;
    const qint64 count = std::min(m_tail.size() - inTail, maxSize);
    std::memcpy(data, m_tail.constData() + inTail, size_t(count));
    m_sent += count;
    return count;
}

} // namespace zentrel_network
