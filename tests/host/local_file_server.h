#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

// A small HTTP/1.1 server on 127.0.0.1 that serves files from memory, with byte ranges, for players that
// open network streams and seek in them.
class LocalFileServer : public QTcpServer {
    Q_OBJECT
public:
    explicit LocalFileServer(QObject* parent = nullptr);

    // Serves `bytes` at `path` ("/video.mp4") with `contentType`; gives its address.
    QUrl serve(const QString& path, QByteArray bytes, const QByteArray& contentType);

private:
    void onConnection();
    void answer(QTcpSocket* socket, const QByteArray& request);

    struct File {
        QByteArray bytes;
        QByteArray contentType;
    };
    QHash<QString, File> m_files;
};
