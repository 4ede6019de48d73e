#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>

namespace zentrel_network {

// The body of a multipart/form-data upload of one file: one part named `fieldName` with the file's name,
// the type application/octet-stream and the bytes, between `boundary` delimiters. `boundary` must not
// occur in `bytes`.
[[nodiscard]] QByteArray multipartFileBody(const QByteArray& boundary, const QByteArray& fieldName,
                                           const QString& fileName, const QByteArray& bytes);

// A file name as it stands between the quotes of its filename parameter, UTF-8 encoded.
[[nodiscard]] QByteArray escapedMultipartFileName(const QString& fileName);

// The part's opening (delimiter and headers) and the body's closing, around the file's bytes.
[[nodiscard]] QByteArray multipartFileHead(const QByteArray& boundary, const QByteArray& fieldName,
                                           const QString& fileName);
[[nodiscard]] QByteArray multipartFileTail(const QByteArray& boundary);

// The same body with the file's bytes read from disk as the transport asks for them, so a large file is
// never held in memory. It is read once: a rewind is refused, so a re-send fails instead of going out
// twice. Its size is fixed when it opens; a file that shrinks while it is sent ends the read with an
// error rather than sending a short body, and bytes added later are not sent.
class MultipartFileDevice final : public QIODevice {
public:
    // Fails (false from isOpen()) when the file cannot be opened for reading.
    MultipartFileDevice(QByteArray head, const QString& filePath, QByteArray tail, QObject* parent = nullptr);
    ~MultipartFileDevice() override;

    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override;
    bool seek(qint64 position) override { return position == pos() && QIODevice::seek(position); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileSize = 0;
    QByteArray m_tail;
    qint64 m_sent = 0; // bytes handed out so far, kept here: the file's own position is not the body's
};

} // namespace zentrel_network
