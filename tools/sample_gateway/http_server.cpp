/*
 * A small HTTP/1.1 server on Qt sockets. HttpServer accepts loopback connections and gives each
 * socket a Connection, which buffers incoming bytes, cuts one complete request at a time out of
 * that buffer, and passes it to the handler they all share. The handler answers through a
 * callback, at once or later; until the callback runs, the connection is busy and takes no further
 * request, so answers go out in request order. An answer is either a body held in memory or a file
 * streamed in pieces, paced by the socket's write backlog, with a single byte range honoured.
 * After each answer the connection either closes or takes the next buffered request.
 */
#include "http_server.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <optional>

namespace sample_gateway {

namespace {

// The header block may be at most 64 KiB and a body at most 64 MiB.
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qint64 kMaxBodyBytes = 64LL * 1024 * 1024;
// Files go out in 64 KiB pieces, and no piece is queued while 512 KiB still wait in the socket.
constexpr qint64 kFileChunk = 64 * 1024;
constexpr qint64 kSocketHighWater = 512 * 1024;

// Reason phrase for the status line. 499 has its own phrase because the gateway's captcha mode
// answers with it; any status not listed gets the generic "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 416:
        return "Range Not Satisfiable";
    case 431:
        return "Request Header Fields Too Large";
    case 499:
        return "Captcha Required";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// A linear scan in which the first match wins; names are compared without case. An empty array
// comes back when the header is absent, so a header with an empty value looks the same as a
// missing one.
QByteArray headerValue(const HeaderList& headers, const QByteArray& name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

// A single "bytes=" range against a file of `size` bytes: the first and last byte, or nothing when the
// header asks for no single satisfiable range.
struct ByteRange {
    qint64 first = 0;
    qint64 last = 0;
};
enum class RangeResult { None, Satisfiable, Unsatisfiable };

// Example for a 1000-byte file: "bytes=100-199" gives 100..199, "bytes=900-" gives 900..999,
// "bytes=-300" gives the last 300 bytes, 700..999, "bytes=500-5000" clamps last to 999, and
// "bytes=1000-" is Unsatisfiable because the first byte is past the end.
RangeResult parseRange(const QByteArray& header, qint64 size, ByteRange& range) {
    // Only one range matches; a comma-separated list fails the pattern and is answered with the
    // whole file.
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*bytes\s*=\s*(\d*)\s*-\s*(\d*)\s*$)"));
    const auto match = pattern.match(QString::fromLatin1(header));
    if (header.isEmpty() || !match.hasMatch()) {
        return RangeResult::None; // absent, several ranges or another unit: the whole file
    }
    const QString firstText = match.captured(1);
    const QString lastText = match.captured(2);
    // "bytes=-" with neither number is treated as no range at all.
    if (firstText.isEmpty() && lastText.isEmpty()) {
        return RangeResult::None;
    }
    if (firstText.isEmpty()) { // the last n bytes
        const qint64 suffix = lastText.toLongLong();
        // A zero suffix, or any suffix on an empty file, leaves no byte to send.
        if (suffix == 0 || size == 0) {
            return RangeResult::Unsatisfiable;
        }
        // A suffix longer than the file starts at byte 0, so "bytes=-5000" on 1000 bytes gives
        // 0..999.
        range.first = qMax<qint64>(0, size - suffix);
        range.last = size - 1;
        return RangeResult::Satisfiable;
    }
    range.first = firstText.toLongLong();
    // An open or oversized end is clamped to the file's last byte.
    range.last = lastText.isEmpty() ? size - 1 : qMin(lastText.toLongLong(), size - 1);
    if (range.first >= size || range.last < range.first) {
        return RangeResult::Unsatisfiable;
    }
    return RangeResult::Satisfiable;
}

} // namespace

QByteArray HttpRequest::header(const QByteArray& name) const {
    return headerValue(headers, name);
}

// The query is cut off before percent escapes are decoded, so an encoded '?' stays in the path.
QString HttpRequest::path() const {
    const qsizetype question = target.indexOf('?');
    return QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
}

QUrlQuery HttpRequest::query() const {
    const qsizetype question = target.indexOf('?');
    if (question < 0) {
        return {};
    }
    // '+' is a literal plus here; only percent escapes are decoded.
    return QUrlQuery(QString::fromLatin1(target.mid(question + 1)));
}

HttpResponse HttpResponse::json(int status, QByteArray body) {
    HttpResponse response;
    response.status = status;
    response.addHeader("Content-Type", "application/json; charset=utf-8");
    response.body = std::move(body);
    return response;
}

HttpResponse HttpResponse::html(int status, const QString& body) {
    HttpResponse response;
    response.status = status;
    response.addHeader("Content-Type", "text/html; charset=utf-8");
    response.body = body.toUtf8();
    return response;
}

// Status and headers are left at their defaults here; Connection::sendFile adds Content-Type and
// Accept-Ranges and picks 200, 206 or 416 from the request's Range header.
HttpResponse HttpResponse::file(QString path, QByteArray contentType) {
    HttpResponse response;
    response.filePath = std::move(path);
    response.fileContentType = std::move(contentType);
    return response;
}

namespace {

// One client connection: requests are read and answered one after the other.
class Connection : public QObject {
public:
    // The connection is a child of its socket, so the socket's deleteLater on disconnect destroys
    // both. bytesWritten drives the file pump.
    Connection(QTcpSocket* socket, HttpServer::Handler handler)
        : QObject(socket)
        , m_socket(socket)
        , m_handler(std::move(handler)) {
        connect(socket, &QTcpSocket::readyRead, this, &Connection::onReadyRead);
        connect(socket, &QTcpSocket::bytesWritten, this, &Connection::pumpFile);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    // Several pipelined requests may sit in the buffer; processNext takes them one at a time.
    void onReadyRead() {
        m_buffer += m_socket->readAll();
        processNext();
    }

    // While an answer is outstanding, or once closing has begun, new data only accumulates in the
    // buffer.
    void processNext() {
        if (m_busy || m_closing) {
            return;
        }
        HttpRequest request;
        const int error = takeRequest(request);
        if (error < 0) {
            return; // incomplete
        }
        // The rest of the buffer cannot be framed after a malformed or oversized request, so the
        // status is answered as JSON and the connection closes.
        if (error > 0) {
            m_closeAfter = true;
            m_busy = true;
            send(false, HttpResponse::json(error, R"({"message":"bad request"})"));
            return;
        }
        m_busy = true;
        const bool head = request.method == "HEAD";
        const bool http10 = m_version == "HTTP/1.0";
        const QByteArray connection = request.header("Connection").toLower();
        // HTTP/1.0 closes unless it asks for keep-alive, and 1.1 closes only on "Connection:
        // close". For example, 1.0 without a Connection header closes after the answer.
        m_closeAfter = connection == "close" || (http10 && connection != "keep-alive");
        // The handler may answer after the socket has disconnected and deleted this Connection,
        // and then the answer is dropped. The Range header is captured now and stored only when
        // the answer arrives, because sendFile reads it from m_range.
        QPointer<Connection> self(this);
        m_handler(request, [self, head, range = request.header("Range")](HttpResponse response) {
            if (self) {
                self->m_range = range;
                self->send(head, std::move(response));
            }
        });
    }

    // 0 and `request` filled: one whole request taken from the buffer; -1: not all there yet; otherwise
    // the status to refuse the connection with.
    int takeRequest(HttpRequest& request) {
        // Headers end at the first blank line. With none yet, a buffer over the limit is refused
        // with 431; otherwise the code waits for more bytes.
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            return m_buffer.size() > kMaxHeaderBytes ? 431 : -1;
        }
        if (end > kMaxHeaderBytes) {
            return 431;
        }
        // Lines are split on '\n' only; trimmed() removes the trailing '\r'.
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
            return 400;
        }
        request.method = requestLine[0];
        request.target = requestLine[1];
        m_version = requestLine[2];
        // Each header line needs a non-empty name before a colon. A continuation line without a
        // colon is refused with 400.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) {
                return 400;
            }
            request.headers.append(std::make_pair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
        }
        qsizetype consumed = end + 4;
        // A chunked body takes precedence over any Content-Length.
        if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
            QByteArray body;
            qsizetype at = consumed;
            for (;;) {
                const qsizetype lineEnd = m_buffer.indexOf("\r\n", at);
                if (lineEnd < 0) {
                    return -1;
                }
                bool ok = false;
                // Chunk sizes are hexadecimal and extensions after ';' are dropped; for example,
                // "1a;x=y" announces 26 bytes.
                const qint64 size =
                    m_buffer.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
                // The running total is checked before each chunk is copied, so a body growing past
                // 64 MiB is refused with 413 without being stored. A size that is not hex gives
                // 400.
                if (!ok || size < 0 || body.size() + size > kMaxBodyBytes) {
                    return ok ? 413 : 400;
                }
                at = lineEnd + 2;
                if (size == 0) {
                    // Trailers end with an empty line.
                    const qsizetype trailerEnd = m_buffer.indexOf("\r\n", at);
                    if (trailerEnd < 0) {
                        return -1;
                    }
                    at = trailerEnd + 2;
                    break;
                }
                // A chunk needs its data and its trailing CRLF. Until they are there nothing is
                // consumed, and the whole chunked body is parsed again from the start on the next
                // read.
                if (m_buffer.size() < at + size + 2) {
                    return -1;
                }
                body += m_buffer.mid(at, size);
                at += size + 2;
            }
            request.body = body;
            consumed = at;
        } else {
            const QByteArray lengthText = request.header("Content-Length");
            bool ok = true;
            // A request without Content-Length has an empty body.
            const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
            if (!ok || length < 0) {
                return 400;
            }
            if (length > kMaxBodyBytes) {
                return 413;
            }
            if (m_buffer.size() < consumed + length) {
                return -1;
            }
            request.body = m_buffer.mid(consumed, length);
            consumed += length;
        }
        // Bytes are removed only here, so an incomplete request leaves the buffer untouched for
        // the next attempt.
        m_buffer.remove(0, consumed);
        return 0;
    }

    // For HEAD, Content-Length still states the body's size, but only the head is written.
    void send(bool head, HttpResponse response) {
        if (!response.filePath.isEmpty()) {
            sendFile(head, std::move(response));
            return;
        }
        writeHead(response.status, response.headers, response.body.size());
        if (!head) {
            m_socket->write(response.body);
        }
        finish();
    }

    void sendFile(bool head, HttpResponse response) {
        auto file = std::make_unique<QFile>(response.filePath);
        // A file that is missing or cannot be read becomes a 404 JSON answer through send.
        if (!file->open(QIODevice::ReadOnly)) {
            send(head, HttpResponse::json(404, R"({"message":"not found"})"));
            return;
        }
        const qint64 size = file->size();
        response.addHeader("Content-Type", response.fileContentType).addHeader("Accept-Ranges", "bytes");
        // The default is the whole file. For an empty file that is 0..-1, which is why the length
        // below is forced to 0.
        ByteRange range{0, size - 1};
        int status = 200;
        switch (parseRange(m_range, size, range)) {
        case RangeResult::None:
            break;
        case RangeResult::Satisfiable:
            status = 206;
            response.addHeader("Content-Range", "bytes " + QByteArray::number(range.first) + '-' +
                                                    QByteArray::number(range.last) + '/' +
                                                    QByteArray::number(size));
            break;
        case RangeResult::Unsatisfiable:
            response.addHeader("Content-Range", "bytes */" + QByteArray::number(size));
            writeHead(416, response.headers, 0);
            finish();
            return;
        }
        // For example, range 100..199 of 1000 bytes gives a length of 100, status 206 and
        // "Content-Range: bytes 100-199/1000".
        const qint64 length = size == 0 ? 0 : range.last - range.first + 1;
        writeHead(status, response.headers, length);
        if (head || length == 0) {
            finish();
            return;
        }
        file->seek(range.first);
        // The file is kept as a member so each bytesWritten signal can continue sending it.
        m_file = std::move(file);
        m_fileRemaining = length;
        pumpFile();
    }

    // Called directly by sendFile and again on every bytesWritten; it returns at once when no file
    // is in flight.
    void pumpFile() {
        if (!m_file) {
            return;
        }
        // At most the high-water mark plus one piece is queued, so a large video is never held in
        // memory whole.
        while (m_fileRemaining > 0 && m_socket->bytesToWrite() < kSocketHighWater) {
            const QByteArray chunk = m_file->read(qMin(kFileChunk, m_fileRemaining));
            if (chunk.isEmpty()) {
                m_closeAfter = true; // the file shrank: the promised length cannot be kept
                m_fileRemaining = 0;
                break;
            }
            m_socket->write(chunk);
            m_fileRemaining -= chunk.size();
        }
        // The answer is finished only once every promised byte has been queued.
        if (m_fileRemaining == 0) {
            m_file.reset();
            finish();
        }
    }

    // Content-Length and Connection are always appended after the handler's own headers, and the
    // status line always says HTTP/1.1.
    void writeHead(int status, const HeaderList& headers, qint64 length) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
        for (const auto& [name, value] : headers) {
            head += name + ": " + value + "\r\n";
        }
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        head += m_closeAfter ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
        head += "\r\n";
        m_socket->write(head);
    }

    // Without a close, the next buffered request is handled right away, which is how pipelined
    // requests are served.
    void finish() {
        m_busy = false;
        if (m_closeAfter) {
            m_closing = true;
            m_socket->disconnectFromHost();
            return;
        }
        processNext();
    }

    QTcpSocket* m_socket;
    HttpServer::Handler m_handler;
    QByteArray m_buffer;
    QByteArray m_version;
    QByteArray m_range;
    // Busy while an answer is outstanding; m_closeAfter closes once that answer is sent; m_closing
    // means the disconnect has started and no more requests are taken.
    bool m_busy = false;
    bool m_closeAfter = false;
    bool m_closing = false;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileRemaining = 0;
};

} // namespace

HttpServer::HttpServer(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &HttpServer::onNewConnection);
}

bool HttpServer::listen(quint16 port) {
    // Bound to loopback only; port 0 lets the system choose, and port() reports the choice.
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 HttpServer::port() const {
    return m_server->serverPort();
}

QString HttpServer::errorString() const {
    return m_server->errorString();
}

void HttpServer::onNewConnection() {
    // Every pending socket is taken. Each Connection owns itself through its socket, so no pointer
    // to it is kept here.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        new Connection(socket, m_handler);
    }
}

} // namespace sample_gateway
