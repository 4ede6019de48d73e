/*
 * Serves HTTP/1.1 on a local port for tests. Each accepted socket gets a Connection whose buffer
 * readFrom parses into RecordedRequests, which it records, announces, and answers from the route
 * table, or with a 404 when no route matches. answer writes the status, headers and body, or acts
 * out a scripted fault. Held, delayed and streamed answers keep the connection busy, so later
 * pipelined requests wait in the buffer until finishAnswer reads on. release sends held answers in
 * the order they were held, and a disconnection drops its connection through a queued call.
 */
#include "fake_gateway.h"

#include "zentrel_network/upload_connection.h"

#include <QFile>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#endif

namespace testing_support {

namespace {

// Names are matched without regard to case, and the first match wins. An absent header yields an
// empty array, the same as a header that is present with an empty value.
QByteArray findHeader(const HeaderList& headers, const QByteArray& name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

// "Name: value" lines up to the blank line; false when a line is not a header.
bool parseHeaderLines(const QByteArray& block, HeaderList& out) {
    // Without this check, split would yield one empty line, which has no colon and would refuse
    // the whole block.
    if (block.isEmpty()) {
        return true;
    }
    for (const QByteArray& line : block.split('\n')) {
        const QByteArray trimmedLine = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype colon = trimmedLine.indexOf(':');
        // A colon at position 0 means an empty name, and no colon means the line is not a header.
        // Either refuses the whole block. Values are trimmed, so "Host:  x " gives "x".
        if (colon <= 0) {
            return false;
        }
        out.append({trimmedLine.left(colon), trimmedLine.mid(colon + 1).trimmed()});
    }
    return true;
}

// The value of `parameter="..."` (or unquoted) in a header value such as Content-Disposition.
QByteArray headerParameter(const QByteArray& value, const QByteArray& parameter) {
    qsizetype at = 0;
    while ((at = value.indexOf(parameter + '=', at)) >= 0) {
        // A match counts only at the start or after ';' or ' '. So a search for name= skips the
        // one inside filename= and resumes past it.
        const bool startsWord = at == 0 || value.at(at - 1) == ';' || value.at(at - 1) == ' ';
        const qsizetype start = at + parameter.size() + 1;
        if (!startsWord) {
            at = start;
            continue;
        }
        if (start < value.size() && value.at(start) == '"') {
            const qsizetype end = value.indexOf('"', start + 1);
            // A quote that is never closed yields an empty value.
            return end < 0 ? QByteArray() : value.mid(start + 1, end - start - 1);
        }
        // An unquoted value runs to the next ';' or to the end: "boundary=abc; x=1" gives abc.
        const qsizetype end = value.indexOf(';', start);
        return value.mid(start, end < 0 ? -1 : end - start).trimmed();
    }
    return {};
}

// Returns nullopt rather than a list whenever the type is not multipart or the framing breaks
// anywhere. This lets a test tell an unparsed body from a parsed one.
std::optional<QList<RecordedPart>> parseMultipart(const QByteArray& contentType, const QByteArray& body) {
    if (!contentType.toLower().startsWith("multipart/form-data")) {
        return std::nullopt;
    }
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty()) {
        return std::nullopt;
    }
    // Each later part follows "\r\n--boundary". The first delimiter has no CRLF before it, so the
    // body must open with it directly.
    const QByteArray delimiter = "--" + boundary;
    if (!body.startsWith(delimiter + "\r\n")) {
        return std::nullopt;
    }
    QList<RecordedPart> parts;
    // Skips "--boundary\r\n": for boundary b, the first part starts at index 5.
    qsizetype at = delimiter.size() + 2;
    for (;;) {
        const qsizetype next = body.indexOf("\r\n" + delimiter, at);
        if (next < 0) {
            return std::nullopt;
        }
        const QByteArray raw = body.mid(at, next - at);
        // A part's headers end at its first blank line. The rest of the slice, up to the CRLF
        // before the next delimiter, is the part's body.
        const qsizetype split = raw.indexOf("\r\n\r\n");
        if (split < 0) {
            return std::nullopt;
        }
        RecordedPart part;
        if (!parseHeaderLines(raw.left(split), part.headers)) {
            return std::nullopt;
        }
        part.body = raw.mid(split + 4);
        const QByteArray disposition = part.header("Content-Disposition");
        part.name = headerParameter(disposition, "name");
        part.fileName = headerParameter(disposition, "filename");
        parts.append(part);
        // After a delimiter, "--" closes the form and CRLF starts another part. Anything else
        // fails the parse, and bytes after the closing "--" are not looked at.
        at = next + 2 + delimiter.size();
        if (body.mid(at, 2) == "--") {
            return parts;
        }
        if (body.mid(at, 2) != "\r\n") {
            return std::nullopt;
        }
        at += 2;
    }
}

// Supplies the reason text when a response sets none. Unlisted codes get the generic word Status.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Where a chunked body ends; -1 while incomplete, -2 when it is malformed. Fills `body`.
qsizetype parseChunked(const QByteArray& buffer, qsizetype at, QByteArray& body) {
    // The body is rebuilt from the start on each call, because readFrom parses the whole buffer
    // again whenever more bytes arrive.
    body.clear();
    for (;;) {
        const qsizetype lineEnd = buffer.indexOf("\r\n", at);
        if (lineEnd < 0) {
            return -1;
        }
        bool ok = false;
        // Chunk extensions after ';' are dropped, and the size is read as hex: "1a;x=y" gives 26.
        const qsizetype size = buffer.mid(at, lineEnd - at).split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) {
            return -2;
        }
        at = lineEnd + 2;
        // The zero-size chunk ends the body. The returned offset lies past the CRLF that follows
        // it, or is -1 until that CRLF arrives.
        if (size == 0) {
            const qsizetype end = buffer.indexOf("\r\n", at);
            return end < 0 ? -1 : end + 2;
        }
        // A chunk counts only once its data and the two bytes after it are all buffered. Those two
        // bytes are skipped.
        if (buffer.size() < at + size + 2) {
            return -1;
        }
        body += buffer.mid(at, size);
        at += size + 2;
    }
}

// Whether `buffer` can be the beginning of a request line (a method token, then a space).
bool startsLikeRequest(const QByteArray& buffer) {
    // An empty or still-partial token such as "PO" counts as a possible start, so reading waits
    // for more. A leading space, lowercase letters or binary bytes are refused at once.
    for (qsizetype i = 0; i < buffer.size(); ++i) {
        const char c = buffer.at(i);
        if (c == ' ') {
            return i > 0;
        }
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

// Ends the connection with a reset (RST) instead of an orderly close, as a dropped link or a crashed
// server does.
void resetConnection(QTcpSocket* socket) {
#if defined(Q_OS_UNIX)
    // SO_LINGER switched on with a zero timeout makes the close discard unsent data and send a
    // reset. Elsewhere, abort alone ends the connection.
    const linger immediate{1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediate, sizeof immediate);
#endif
    socket->abort();
}

// Not a request this server understands (a TLS handshake, for one): say so and end the connection.
void refuse(QTcpSocket* socket) {
    // disconnectFromHost lets the written refusal reach the peer before the connection closes.
    socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

} // namespace

QByteArray RecordedPart::header(const QByteArray& name) const {
    return findHeader(headers, name);
}

QByteArray RecordedRequest::header(const QByteArray& name) const {
    return findHeader(headers, name);
}

// Unlike header(), this tells a header that is present with an empty value from one that is
// absent.
bool RecordedRequest::hasHeader(const QByteArray& name) const {
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Only status and body are set; every other field keeps its declared default.
FakeResponse FakeResponse::json(int status, QByteArray body) {
    FakeResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

FakeResponse FakeResponse::text(int status, QByteArray body, QByteArray contentType) {
    FakeResponse response = json(status, std::move(body));
    response.contentType = std::move(contentType);
    return response;
}

// Throws instead of answering with a fallback, so a missing fixture fails where the test sets it
// up.
FakeResponse FakeResponse::fixture(const QString& path, int status) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("fixture cannot be read: " + path.toStdString());
    }
    return json(status, file.readAll());
}

// The request is read and recorded, then the connection closes, so the client never sees a status
// line.
FakeResponse FakeResponse::closeBeforeStatus() {
    FakeResponse response;
    response.behaviour = Behaviour::CloseBeforeStatus;
    return response;
}

// Status and body are set, so the head and the part of the body sent before the fault are well
// formed.
FakeResponse FakeResponse::broken(int status, QByteArray body, Behaviour behaviour) {
    FakeResponse response = json(status, std::move(body));
    response.behaviour = behaviour;
    return response;
}

FakeResponse FakeResponse::truncated(int status, QByteArray body) {
    return broken(status, std::move(body), Behaviour::TruncatedBody);
}

FakeResponse FakeResponse::resetMidBody(int status, QByteArray body) {
    return broken(status, std::move(body), Behaviour::ResetMidBody);
}

FakeResponse FakeResponse::stallMidBody(int status, QByteArray body) {
    return broken(status, std::move(body), Behaviour::StallMidBody);
}

FakeResponse FakeResponse::stalledRequest() {
    FakeResponse response;
    response.stallRequest = true;
    return response;
}

FakeResponse FakeResponse::streamed(int status, QByteArray body, Stream stream) {
    FakeResponse response = json(status, std::move(body));
    response.stream = stream;
    return response;
}

// Status 0 is never written: answer sends these bytes as they are and closes before any status
// line is built.
FakeResponse FakeResponse::notHttp(QByteArray bytes) {
    FakeResponse response = json(0, std::move(bytes));
    response.behaviour = Behaviour::NotHttp;
    return response;
}

// Per-socket state. busy and closing stop readFrom from parsing the next buffered request, and
// stalled stops reading altogether.
struct FakeGateway::Connection {
    QTcpSocket* socket = nullptr;
    // Order of acceptance, copied into every request read on this connection.
    int index = 0;
    QByteArray buffer;
    bool busy = false;    // an answer is held or delayed; later requests wait their turn
    bool closing = false; // the connection ends after the current answer
    bool stalled = false; // nothing more is read or written on it
    // The answer that release() will send; present only while the request is held.
    std::optional<FakeResponse> held;
    quint64 heldSince = 0;                       // order of holding, for release()
    std::pair<QByteArray, QByteArray> heldRoute; // method and target of the held request

    // What is left of a streamed answer.
    struct Streaming {
        FakeResponse::Stream shape;
        QByteArray head;  // the first bytes of the body still to go
        qint64 left = -1; // bytes still to go; -1 without end
        QTimer* pace = nullptr;
        QMetaObject::Connection drained;
    };
    std::optional<Streaming> streaming;
};

namespace {
// Rises across every gateway in the process, so heldSince values strictly follow the order of
// holding.
quint64 g_holdCounter = 0;
}

FakeGateway::FakeGateway(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &FakeGateway::accept);
    // Port 0 lets the system pick a free port, which port() and baseUrl() then report.
    m_server->listen(QHostAddress::LocalHost, 0);
}

FakeGateway::~FakeGateway() {
    m_server->close();
    // Each socket is detached from this object first, so its disconnected signal cannot queue a
    // drop() on a gateway being destroyed.
    for (auto& [socket, connection] : m_open) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_open.clear();
}

bool FakeGateway::isListening() const {
    return m_server->isListening();
}

quint16 FakeGateway::port() const {
    return m_server->serverPort();
}

QString FakeGateway::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void FakeGateway::on(const QByteArray& method, const QByteArray& target, FakeResponse response) {
    // Replaces any earlier route with the same method and target. readFrom copies the route when a
    // request arrives, so a change does not alter answers already held or delayed.
    m_routes.insert_or_assign({method, target}, std::move(response));
}

int FakeGateway::stalledCount() const {
    int count = 0;
    for (const auto& [socket, connection] : m_open) {
        count += connection->stalled ? 1 : 0;
    }
    return count;
}

int FakeGateway::streamingCount() const {
    int count = 0;
    for (const auto& [socket, connection] : m_open) {
        count += connection->streaming ? 1 : 0;
    }
    return count;
}

int FakeGateway::heldCount() const {
    int count = 0;
    for (const auto& [socket, connection] : m_open) {
        count += connection->held ? 1 : 0;
    }
    return count;
}

void FakeGateway::release() {
    releaseWhere([](const Connection&) { return true; });
}

int FakeGateway::release(const QByteArray& method, const QByteArray& target) {
    return releaseWhere(
        [&](const Connection& connection) { return connection.heldRoute == std::make_pair(method, target); });
}

// Collects first and sends afterwards, because answer writes to and may close sockets.
int FakeGateway::releaseWhere(const std::function<bool(const Connection&)>& chosen) {
    std::vector<std::pair<quint64, QTcpSocket*>> order;
    for (const auto& [socket, connection] : m_open) {
        if (connection->held && chosen(*connection)) {
            order.emplace_back(connection->heldSince, socket);
        }
    }
    // Sorting by heldSince sends answers in the order their requests were held, whatever the map's
    // socket order.
    std::sort(order.begin(), order.end());
    int sent = 0;
    for (const auto& [since, socket] : order) {
        const auto found = m_open.find(socket);
        // Each connection is looked up again before sending, so one that is gone or no longer
        // holding is skipped.
        if (found == m_open.end() || !found->second->held) {
            continue;
        }
        Connection& connection = *found->second;
        FakeResponse response = std::move(*connection.held);
        connection.held.reset();
        answer(connection, response);
        ++sent;
    }
    return sent;
}

bool FakeGateway::waitForRequests(int count, int timeoutMs) {
    // Counts are cumulative over the gateway's life, so after one request, waiting for 2 means
    // waiting for one more.
    return QTest::qWaitFor([&] { return requestCount() >= count; }, timeoutMs);
}

bool FakeGateway::isIdle() const {
    for (const auto& [socket, connection] : m_open) {
        if (connection->stalled) {
            continue;
        }
        // A connection waiting for release(), or a stalled one, counts as idle, so waitUntilIdle
        // can succeed while answers are still held.
        const bool answering = connection->busy && !connection->held;
        if (answering || connection->streaming || !connection->buffer.isEmpty() ||
            socket->bytesAvailable() > 0 || socket->bytesToWrite() > 0 || connection->closing) {
            return false;
        }
    }
    return true;
}

bool FakeGateway::waitUntilIdle(int timeoutMs) {
    return QTest::qWaitFor([this] { return isIdle(); }, timeoutMs);
}

quint16 FakeGateway::closedPort() {
    // Binds a free port and closes it, giving a port where this process no longer listens.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void FakeGateway::accept() {
    // Takes every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        connection->index = m_connections++;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const auto found = m_open.find(socket);
            if (found != m_open.end()) {
                readFrom(*found->second);
            }
        });
        // Queued, so a connection never goes away while it is being read or answered.
        connect(
            socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); }, Qt::QueuedConnection);
        m_open.emplace(socket, std::move(connection));
        // Bytes that were already buffered before readyRead was connected are read here.
        if (socket->bytesAvailable() > 0) {
            readFrom(*m_open.at(socket));
        }
    }
}

// Parses as many complete requests as the buffer holds, one per loop turn. It stops at an
// incomplete request, at an answer that keeps the connection busy, or when the connection is
// closing.
void FakeGateway::readFrom(Connection& connection) {
    if (connection.stalled) {
        return;
    }
    connection.buffer += connection.socket->readAll();
    while (!connection.busy && !connection.closing) {
        const qsizetype headEnd = connection.buffer.indexOf("\r\n\r\n");
        // Without a full head, bytes that cannot start a request line are refused at once, instead
        // of waiting for a blank line that may never come.
        if (headEnd < 0 && !startsLikeRequest(connection.buffer)) {
            connection.closing = true;
            refuse(connection.socket);
            return;
        }
        if (headEnd < 0) {
            return;
        }
        const QByteArray head = connection.buffer.left(headEnd);
        const qsizetype lineEnd = head.indexOf("\r\n");
        const QList<QByteArray> requestLine = head.left(lineEnd < 0 ? head.size() : lineEnd).split(' ');
        RecordedRequest request;
        request.connection = connection.index;
        const bool headersOk = lineEnd < 0 || parseHeaderLines(head.mid(lineEnd + 2), request.headers);
        // The request line must split into exactly three words with an HTTP/1. version: "GET /
        // HTTP/1.1" passes, and "GET /a b HTTP/1.1" is refused.
        if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.") || !headersOk) {
            connection.closing = true;
            refuse(connection.socket);
            return;
        }
        request.method = requestLine.at(0);
        request.target = requestLine.at(1);

        qsizetype end = headEnd + 4;
        const auto routed = m_routes.find({request.method, request.target});
        if (routed != m_routes.end() && routed->second.stallRequest) {
            // Qt reads no further into a full buffer of one byte, so the peer's sending stops at the
            // socket buffers' size.
            connection.stalled = true;
            // busy and stalled together keep readFrom, finishAnswer and isIdle away from this
            // connection from now on. The request is recorded with whatever body bytes had
            // arrived.
            connection.busy = true;
            connection.socket->setReadBufferSize(1);
            request.body = connection.buffer.mid(end);
            connection.buffer.clear();
            m_requests.append(request);
            emit requestReceived(int(m_requests.size()) - 1);
            return;
        }
        // Answers once the first answerAfterRequestBytes body bytes are in, capped at the declared
        // length, and then closes. A limit of 10 with a Content-Length of 4 answers after 4 bytes.
        if (routed != m_routes.end() && routed->second.answerAfterRequestBytes) {
            // A request without Content-Length (a GET) has no body to wait for.
            const qint64 length =
                request.hasHeader("Content-Length") ? request.header("Content-Length").toLongLong() : 0;
            const qint64 wanted = std::min(*routed->second.answerAfterRequestBytes, length);
            if (connection.buffer.size() - end < wanted) {
                return;
            }
            request.body = connection.buffer.mid(end, wanted);
            connection.buffer.clear();
            connection.closing = true;
            m_requests.append(request);
            emit requestReceived(int(m_requests.size()) - 1);
            FakeResponse response = routed->second;
            response.closeAfter = true;
            answer(connection, response);
            return;
        }
        // Chunked framing takes precedence over Content-Length. -1 waits for more bytes, and -2
        // aborts without any answer.
        if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
            end = parseChunked(connection.buffer, end, request.body);
            if (end == -1) {
                return;
            }
            if (end == -2) {
                connection.closing = true;
                connection.socket->abort();
                return;
            }
        } else {
            // With no Content-Length, the empty value converts to 0, so the request has no body.
            const qsizetype length = request.header("Content-Length").toLongLong();
            if (connection.buffer.size() < end + length) {
                return;
            }
            request.body = connection.buffer.mid(end, length);
            end += length;
        }
        // Only this request's bytes are removed, leaving any pipelined request that follows for
        // the next turn of the loop.
        connection.buffer.remove(0, end);
        request.parts = parseMultipart(request.header("Content-Type"), request.body);
        // A client's Connection: close makes answer add the same header and close after writing.
        if (request.header("Connection").toLower() == "close") {
            connection.closing = true;
        }

        const auto route = m_routes.find({request.method, request.target});
        // The route is copied, so the answer is the one set when the request arrived. An unrouted
        // request gets an empty 404 with no Content-Type.
        FakeResponse response = route != m_routes.end() ? route->second : FakeResponse::text(404, {}, {});
        // The request is recorded and announced before any answer is written, so a requestReceived
        // handler can still change routes for later requests.
        m_requests.append(request);
        emit requestReceived(int(m_requests.size()) - 1);

        // Held and delayed answers set busy, which ends this loop and leaves later requests
        // buffered until finishAnswer reads again.
        if (response.hold) {
            connection.busy = true;
            connection.held = std::move(response);
            connection.heldSince = ++g_holdCounter;
            connection.heldRoute = {request.method, request.target};
        } else if (response.delay.count() > 0) {
            connection.busy = true;
            QTcpSocket* socket = connection.socket;
            // The timer's context is the socket, so the timer dies with it. The map lookup also
            // skips a connection that has already been dropped.
            QTimer::singleShot(response.delay, socket, [this, socket, response] {
                const auto found = m_open.find(socket);
                if (found != m_open.end()) {
                    answer(*found->second, response);
                }
            });
        } else {
            answer(connection, response);
        }
    }
}

// Writes one response in the shape its behaviour asks for. An ordinary answer ends in finishAnswer
// unless the connection is to close.
void FakeGateway::answer(Connection& connection, const FakeResponse& response) {
    QTcpSocket* socket = connection.socket;
    switch (response.behaviour) {
    // The two faults that send no status line end here.
    case FakeResponse::Behaviour::CloseBeforeStatus:
        connection.closing = true;
        socket->disconnectFromHost();
        return;
    case FakeResponse::Behaviour::NotHttp:
        connection.closing = true;
        socket->write(response.body);
        socket->disconnectFromHost();
        return;
    case FakeResponse::Behaviour::TruncatedBody:
    case FakeResponse::Behaviour::ResetMidBody:
    case FakeResponse::Behaviour::StallMidBody:
    case FakeResponse::Behaviour::Answer:
        break;
    }
    const bool truncated = response.behaviour == FakeResponse::Behaviour::TruncatedBody;
    const bool broken = response.behaviour == FakeResponse::Behaviour::ResetMidBody ||
                        response.behaviour == FakeResponse::Behaviour::StallMidBody;
    // A truncated answer always closes, so the client meets the end of the connection instead of
    // the promised bytes.
    const bool close = truncated || response.closeAfter || connection.closing;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                     (response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) + "\r\n";
    if (!response.contentType.isEmpty()) {
        out += "Content-Type: " + response.contentType + "\r\n";
    }
    // 1xx, 204 and 304 get a Content-Length only when a body was scripted for them anyway.
    const bool bodyless =
        (response.status >= 100 && response.status < 200) || response.status == 204 || response.status == 304;
    if (response.stream) {
        // A stream announces its length only when asked to and when the length is known (bytes >=
        // 0); otherwise it is chunked.
        out += response.stream->announceLength && response.stream->bytes >= 0
                   ? "Content-Length: " + QByteArray::number(response.stream->bytes) + "\r\n"
                   : QByteArray("Transfer-Encoding: chunked\r\n");
    } else if (!bodyless || !response.body.isEmpty()) {
        // A truncated answer declares 100 bytes more than it sends: a 20-byte body declares 120.
        out += "Content-Length: " + QByteArray::number(response.body.size() + (truncated ? 100 : 0)) + "\r\n";
    }
    for (const auto& [name, value] : response.headers) {
        out += name + ": " + value + "\r\n";
    }
    if (close) {
        out += "Connection: close\r\n";
    }
    // pumpStream sends the body afterwards. A timer paces it when an interval is set; otherwise it
    // is refilled each time the socket reports bytes written. The first batch goes out at once.
    if (response.stream) {
        socket->write(out + "\r\n");
        connection.busy = true;
        connection.closing = close;
        Connection::Streaming streaming;
        streaming.shape = *response.stream;
        streaming.head = response.body;
        streaming.left = response.stream->bytes;
        if (streaming.shape.interval.count() > 0) {
            streaming.pace = new QTimer(socket);
            connect(streaming.pace, &QTimer::timeout, this, [this, socket] { pumpStream(socket); });
            streaming.pace->start(streaming.shape.interval);
        } else {
            streaming.drained =
                connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { pumpStream(socket); });
        }
        connection.streaming = std::move(streaming);
        pumpStream(socket);
        return;
    }
    if (broken) {
        // Half the body is sent, rounded down, so 11 bytes send 5. The flush pushes them out
        // before the reset or the stall.
        out += "\r\n" + response.body.left(response.body.size() / 2);
        socket->write(out);
        socket->flush();
        // The connection stays open with its answer unfinished. busy stays set, so no later
        // request on it is answered.
        if (response.behaviour == FakeResponse::Behaviour::StallMidBody) {
            connection.stalled = true;
            return;
        }
        resetConnection(socket);
        connection.closing = true;
        return;
    }
    out += "\r\n" + response.body;
    socket->write(out);
    if (close) {
        connection.closing = true;
        socket->disconnectFromHost();
        return;
    }
    finishAnswer(connection);
}

// Tops up a streamed answer: one piece per timer tick when paced, or, when unpaced, pieces until
// about a megabyte waits in the socket.
void FakeGateway::pumpStream(QTcpSocket* socket) {
    const auto found = m_open.find(socket);
    if (found == m_open.end() || !found->second->streaming) {
        return;
    }
    Connection& connection = *found->second;
    Connection::Streaming& streaming = *connection.streaming;
    const bool chunked = !(streaming.shape.announceLength && streaming.shape.bytes >= 0);
    const bool paced = streaming.shape.interval.count() > 0;
    // Unpaced, about a megabyte stays queued: enough to keep the connection busy, never the whole body.
    constexpr qint64 queued = 1024 * 1024;
    do {
        if (streaming.left == 0) {
            break;
        }
        const qint64 size = streaming.left > 0 ? std::min(streaming.shape.pieceBytes, streaming.left)
                                               : streaming.shape.pieceBytes;
        // Pieces take the scripted body first and are padded with spaces once it runs out: head
        // "abc" with 5-byte pieces writes "abc" and two spaces.
        QByteArray piece = streaming.head.left(size);
        streaming.head.remove(0, piece.size());
        piece.append(QByteArray(size - piece.size(), ' '));
        // A left of -1 is never decremented, so such a stream ends only when its connection does.
        if (streaming.left > 0) {
            streaming.left -= size;
        }
        // In chunked mode each piece is framed with its hex size. m_streamed counts body bytes
        // only, not the framing.
        socket->write(chunked ? QByteArray::number(size, 16) + "\r\n" + piece + "\r\n" : piece);
        m_streamed += size;
    } while (!paced && socket->bytesToWrite() < queued);
    if (streaming.left != 0) {
        return;
    }
    if (chunked) {
        socket->write("0\r\n\r\n");
    }
    // Stops whichever driver was used. Deleting a null timer and disconnecting an empty connection
    // both do nothing.
    delete streaming.pace;
    disconnect(streaming.drained);
    connection.streaming.reset();
    if (connection.closing) {
        socket->disconnectFromHost();
        return;
    }
    finishAnswer(connection);
}

void FakeGateway::finishAnswer(Connection& connection) {
    // Clears busy, then reads again from a zero-delay timer rather than at once, so the current
    // answer finishes before the next buffered request is parsed.
    connection.busy = false;
    QTcpSocket* socket = connection.socket;
    // Requests that arrived while this one was held or delayed are served now, in order.
    QTimer::singleShot(0, socket, [this, socket] {
        const auto found = m_open.find(socket);
        if (found != m_open.end()) {
            readFrom(*found->second);
        }
    });
}

// Runs queued from the disconnected signal. A second call for the same socket finds nothing and
// returns.
void FakeGateway::drop(QTcpSocket* socket) {
    const auto found = m_open.find(socket);
    if (found == m_open.end()) {
        return;
    }
    m_open.erase(found);
    socket->deleteLater();
}

// Counts the client's unfinished work: each QNetworkReply child still running, plus each upload
// connection still pending.
int openReplies(const QObject& client) {
    int open = 0;
    for (const QNetworkReply* reply : client.findChildren<QNetworkReply*>()) {
        open += reply->isFinished() ? 0 : 1;
    }
    // Uploads go on connections of their own.
    for (const auto* upload : client.findChildren<zentrel_network::UploadConnection*>()) {
        open += upload->outcome() == zentrel_network::UploadConnection::Outcome::Pending ? 1 : 0;
    }
    return open;
}

} // namespace testing_support
