/*
 * Serves in-memory files over minimal HTTP on the loopback address. `serve` registers bytes under
 * a path and returns its URL. Each connection buffers what arrives until a blank line ends a
 * request header; `answer` then reads the method, the path and a `Range` header, and writes a 200,
 * 206, 404 or 416 reply. Request bodies are not read.
 */
#include "local_file_server.h"

#include <QRegularExpression>
#include <QTcpSocket>

LocalFileServer::LocalFileServer(QObject* parent)
    : QTcpServer(parent) {
    connect(this, &QTcpServer::newConnection, this, &LocalFileServer::onConnection);
    // Port 0 lets the system pick a free port, which `serve` then reads back through
    // `serverPort()`.
    listen(QHostAddress::LocalHost, 0);
}

QUrl LocalFileServer::serve(const QString& path, QByteArray bytes, const QByteArray& contentType) {
    // Serving the same path again replaces the earlier file. The path is matched exactly against
    // the request target, so it needs its leading slash, and a query string would not match.
    m_files.insert(path, File{std::move(bytes), contentType});
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

void LocalFileServer::onConnection() {
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // One buffer per connection: requests arrive in pieces and one after another (keep-alive).
        auto* pending = new QByteArray;
        // The socket's own signal: it also goes when the server takes its connections with it.
        connect(socket, &QObject::destroyed, [pending] { delete pending; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, pending] {
            pending->append(socket->readAll());
            qsizetype end;
            // The loop answers every complete request in one read and keeps any partial one for
            // later.
            while ((end = pending->indexOf("\r\n\r\n")) >= 0) {
                const QByteArray request = pending->left(end);
                pending->remove(0, end + 4);
                answer(socket, request);
            }
        });
    }
}

void LocalFileServer::answer(QTcpSocket* socket, const QByteArray& request) {
    const QList<QByteArray> lines = request.split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    const QString path = QString::fromUtf8(start.value(1));
    // Any method other than HEAD is answered like GET.
    const bool head = start.value(0) == "HEAD";
    const auto file = m_files.constFind(path);
    if (file == m_files.constEnd()) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        return;
    }
    const QByteArray& bytes = file->bytes;
    qint64 first = 0;
    // An empty file gives `last` = -1, so even a plain request is answered with 416.
    qint64 last = bytes.size() - 1;
    bool ranged = false;
    static const QRegularExpression range(QStringLiteral("^range:\\s*bytes=(\\d+)-(\\d*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QByteArray& line : lines) {
        const auto match = range.match(QString::fromUtf8(line.trimmed()));
        if (match.hasMatch()) {
            ranged = true;
            // Only the first range of the value is read: `bytes=0-9,20-29` serves 0 to 9. A suffix
            // form such as `bytes=-500` does not match, so it gets the whole file with 200.
            first = match.captured(1).toLongLong();
            if (!match.captured(2).isEmpty()) {
                // The end is clamped to the file: for 100 bytes, `bytes=90-200` gives 90 to 99,
                // with a Content-Length of 10 and a Content-Range of `bytes 90-99/100`.
                last = std::min(last, match.captured(2).toLongLong());
            }
        }
    }
    // For example, `bytes=150-` on a 100-byte file gives first 150 > last 99.
    if (first > last) {
        socket->write("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\n\r\n");
        return;
    }
    QByteArray header = ranged ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n";
    header += "Content-Type: " + file->contentType + "\r\nAccept-Ranges: bytes\r\n";
    header += "Content-Length: " + QByteArray::number(last - first + 1) + "\r\n";
    if (ranged) {
        header += "Content-Range: bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' +
                  QByteArray::number(bytes.size()) + "\r\n";
    }
    socket->write(header + "\r\n");
    // HEAD gets the same headers, Content-Length included, but no body.
    if (!head) {
        socket->write(bytes.mid(first, last - first + 1));
    }
}
