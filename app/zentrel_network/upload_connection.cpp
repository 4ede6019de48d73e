#include "zentrel_network/upload_connection.h"

#include <QIODevice>
#include <QTcpSocket>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif

#include <algorithm>
#include <optional>

namespace zentrel_network {

namespace {

// The body goes out in pieces of this size, one a turn of the event loop.
constexpr qint64 kPiece = 64 * 1024;
// An answer's head (status line and headers) larger than this is not one the gateway sends.
constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kMaxChunkLine = 1024;

bool sameName(const QByteArray& a, const char* b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Reads one HTTP/1.1 answer from the bytes as they come: interim 1xx answers are skipped; the body is
// framed by chunked coding, by Content-Length, or by the end of the connection.
class UploadConnection::AnswerReader {
public:
    enum class State { Head, Body, Done, NotHttp, TooLarge };

    explicit AnswerReader(qint64 limit)
        : m_limit(limit) {}

    State feed(const QByteArray& bytes) {
        m_pending += bytes;
        for (;;) {
            const State before = m_state;
            const qsizetype pendingBefore = m_pending.size();
            switch (m_state) {
            case State::Head:
                readHead();
                break;
            case State::Body:
                readBody();
                break;
            case State::Done:
            case State::NotHttp:
            case State::TooLarge:
                return m_state;
            }
            if (m_state == before && m_pending.size() == pendingBefore) {
                return m_state;
            }
        }
    }

    // The connection has ended: a body that runs to its end is whole now.
    State closed() {
        if (m_state == State::Body && m_framing == Framing::UntilClose) {
            m_state = State::Done;
        }
        return m_state;
    }

    [[nodiscard]] bool headSeen() const { return m_headSeen; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const HeaderList& headers() const { return m_headers; }
    QByteArray takeBody() { return std::move(m_body); }

private:
    enum class Framing { None, Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailer };

    void readHead() {
        static const QByteArray prefix = "HTTP/";
        const qsizetype compared = std::min(m_pending.size(), prefix.size());
        if (m_pending.left(compared) != prefix.left(compared)) {
            m_state = State::NotHttp;
            return;
        }
        const qsizetype end = m_pending.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_pending.size() > kMaxHead) {
                m_state = State::NotHttp;
            }
            return;
        }
        const QList<QByteArray> lines = m_pending.left(end).split('\n');
        m_pending.remove(0, end + 4);
        // "HTTP/1.x NNN reason"
        const QByteArray statusLine = lines.first().trimmed();
        const QList<QByteArray> parts = statusLine.split(' ');
        bool numeric = false;
        const int status = parts.size() >= 2 ? parts.at(1).toInt(&numeric) : 0;
        if (!statusLine.startsWith("HTTP/1.") || !numeric || parts.at(1).size() != 3) {
            m_state = State::NotHttp;
            return;
        }
        HeaderList headers;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) {
                m_state = State::NotHttp;
                return;
            }
            headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        // An interim answer (100 Continue and the like) comes before the real one.
        if (status >= 100 && status < 200 && status != 101) {
            return;
        }
        m_headSeen = true;
        m_status = status;
        m_headers = std::move(headers);
        startBody();
    }

    void startBody() {
        m_state = State::Body;
        QByteArray encoding;
        std::optional<QByteArray> length;
        for (const auto& [name, value] : m_headers) {
            if (sameName(name, "Transfer-Encoding")) {
                encoding = value.toLower();
            } else if (sameName(name, "Content-Length")) {
                length = value;
            }
        }
        if (m_status == 101 || m_status == 204 || m_status == 304) {
            m_framing = Framing::None;
            m_state = State::Done;
        } else if (encoding.trimmed().endsWith("chunked")) {
            m_framing = Framing::Chunked;
        } else if (length) {
            bool ok = false;
            const qint64 size = length->toLongLong(&ok);
            if (!ok || size < 0) {
                m_state = State::NotHttp;
                return;
            }
            if (size > m_limit) {
                m_state = State::TooLarge;
                return;
            }
            m_framing = Framing::Length;
            m_left = size;
            m_body.reserve(size);
            if (size == 0) {
                m_state = State::Done;
            }
        } else {
            m_framing = Framing::UntilClose;
        }
    }

    void take(qint64 count) {
        m_body += m_pending.left(count);
        m_pending.remove(0, count);
    }

    void readBody() {
        switch (m_framing) {
        case Framing::None:
            m_state = State::Done;
            return;
        case Framing::Length: {
            const qint64 count = std::min<qint64>(m_left, m_pending.size());
            take(count);
            m_left -= count;
            if (m_left == 0) {
                m_state = State::Done;
            }
            return;
        }
        case Framing::UntilClose:
            take(m_pending.size());
            if (m_body.size() > m_limit) {
                m_state = State::TooLarge;
            }
            return;
        case Framing::Chunked:
            readChunk();
            return;
        }
    }

    void readChunk() {
        switch (m_chunk) {
        case Chunk::Size: {
            const qsizetype end = m_pending.indexOf("\r\n");
            if (end < 0) {
                if (m_pending.size() > kMaxChunkLine) {
                    m_state = State::NotHttp;
                }
                return;
            }
            bool ok = false;
            const qint64 size = m_pending.left(end).split(';').first().trimmed().toLongLong(&ok, 16);
            m_pending.remove(0, end + 2);
            if (!ok || size < 0) {
                m_state = State::NotHttp;
                return;
            }
            if (size == 0) {
                m_chunk = Chunk::Trailer;
                return;
            }
            if (m_body.size() + size > m_limit) {
                m_state = State::TooLarge;
                return;
            }
            m_left = size;
            m_chunk = Chunk::Data;
            return;
        }
        case Chunk::Data: {
            const qint64 count = std::min<qint64>(m_left, m_pending.size());
            take(count);
            m_left -= count;
            if (m_left == 0) {
                m_chunk = Chunk::DataEnd;
            }
            return;
        }
        case Chunk::DataEnd:
            if (m_pending.size() < 2) {
                return;
            }
            if (!m_pending.startsWith("\r\n")) {
                m_state = State::NotHttp;
                return;
            }
            m_pending.remove(0, 2);
            m_chunk = Chunk::Size;
            return;
        case Chunk::Trailer: {
            const qsizetype end = m_pending.indexOf("\r\n");
            if (end < 0) {
                if (m_pending.size() > kMaxHead) {
                    m_state = State::NotHttp;
                }
                return;
            }
            const bool last = end == 0;
            m_pending.remove(0, end + 2);
            if (last) {
                m_state = State::Done;
            }
            return;
        }
        }
    }

    qint64 m_limit;
    State m_state = State::Head;
    Framing m_framing = Framing::None;
    Chunk m_chunk = Chunk::Size;
    QByteArray m_pending;
    bool m_headSeen = false;
    int m_status = 0;
    HeaderList m_headers;
    QByteArray m_body;
    qint64 m_left = 0;
};

UploadConnection::UploadConnection(QUrl url, HeaderList headers, std::unique_ptr<QIODevice> body,
                                   qint64 answerLimit, QObject* parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_headers(std::move(headers))
    , m_body(std::move(body))
    , m_reader(std::make_unique<AnswerReader>(answerLimit)) {}

UploadConnection::~UploadConnection() {
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void UploadConnection::start() {
    const bool secure = m_url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
#if QT_CONFIG(ssl)
    if (secure) {
        auto* socket = new QSslSocket(this);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        socket->setSslConfiguration(tls);
        m_socket = socket;
        connect(socket, &QSslSocket::encrypted, this, &UploadConnection::begin);
        connect(socket, &QSslSocket::encryptedBytesWritten, this, &UploadConnection::pump);
    }
#endif
    if (!m_socket) {
        if (secure) {
            finish(Outcome::HandshakeFailed); // no TLS here at all
            return;
        }
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QAbstractSocket::connected, this, &UploadConnection::begin);
    }
    connect(m_socket, &QAbstractSocket::connected, this, [this] { m_reached = true; });
    connect(m_socket, &QIODevice::bytesWritten, this, [this] {
        emit progressed();
        pump();
    });
    connect(m_socket, &QIODevice::readyRead, this, &UploadConnection::readable);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &UploadConnection::failed);
    connect(m_socket, &QAbstractSocket::disconnected, this, &UploadConnection::failed);

    const quint16 port = quint16(m_url.port(secure ? 443 : 80));
#if QT_CONFIG(ssl)
    if (auto* socket = qobject_cast<QSslSocket*>(m_socket)) {
        socket->connectToHostEncrypted(m_url.host(), port);
        return;
    }
#endif
    // Unbuffered, a read takes what the system holds, and each write goes out where pump() decides, after
    // a look at what has come back: the answer of a gateway that closed while the body was still going out
    // is read before a write to the closed connection could end the socket.
    m_socket->connectToHost(m_url.host(), port, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void UploadConnection::abort() {
    finish(Outcome::Cancelled);
}

int UploadConnection::status() const {
    return m_reader->status();
}

UploadConnection::HeaderList UploadConnection::answerHeaders() const {
    return m_reader->headers();
}

QByteArray UploadConnection::takeBody() {
    return m_reader->takeBody();
}

void UploadConnection::begin() {
    m_connected = true;
    emit progressed();
    QByteArray head = "POST " +
                      m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment) +
                      " HTTP/1.1\r\nHost: " + m_url.authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    for (const auto& [name, value] : m_headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(m_body->size()) + "\r\n";
    head += "Connection: close\r\nUser-Agent: Mozilla/5.0\r\n\r\n";
    m_socket->write(head);
    pump();
}

qint64 UploadConnection::queuedBytes() const {
    qint64 queued = m_socket->bytesToWrite();
#if QT_CONFIG(ssl)
    if (const auto* socket = qobject_cast<const QSslSocket*>(m_socket)) {
        queued += socket->encryptedBytesToWrite();
    }
#endif
    return queued;
}

// One piece at a time, each after a turn of the event loop and only once the one before has gone: what
// comes back is read first. A write to a connection the gateway has reset closes it, and the answer the
// gateway sent before the reset with it.
void UploadConnection::pump() {
    if (!m_connected || m_bodySent || m_answerStarted || m_pumpQueued || m_outcome != Outcome::Pending) {
        return;
    }
    if (m_socket->bytesAvailable() > 0) {
        readable();
        return;
    }
    if (queuedBytes() > 0) {
        return; // bytesWritten comes once it has gone
    }
    const QByteArray piece = m_body->read(kPiece);
    if (piece.isEmpty()) {
        if (m_body->pos() >= m_body->size()) {
            m_bodySent = true;
            return;
        }
        finish(Outcome::BodyFailed);
        return;
    }
    if (m_socket->write(piece) < 0) {
        failed();
        return;
    }
    m_pumpQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pumpQueued = false;
            pump();
        },
        Qt::QueuedConnection);
}

void UploadConnection::readable() {
    if (m_outcome != Outcome::Pending || m_reading) {
        return;
    }
    // A read that meets the connection's end reports it from inside the read; it is taken up once the
    // bytes that came before it are.
    m_reading = true;
    const QByteArray bytes = m_socket->readAll();
    m_reading = false;
    if (!bytes.isEmpty()) {
        // The gateway has answered, or is answering: the rest of the body would only be refused.
        m_answerStarted = true;
        emit progressed();
        settle(int(m_reader->feed(bytes)));
    }
    if (m_outcome != Outcome::Pending) {
        return;
    }
    // Unbuffered, a read that meets the end of the connection ends the socket without a signal.
    if (m_endedWhileReading || m_socket->state() == QAbstractSocket::UnconnectedState) {
        ended();
    }
}

void UploadConnection::settle(int state) {
    switch (AnswerReader::State(state)) {
    case AnswerReader::State::Head:
    case AnswerReader::State::Body:
        return;
    case AnswerReader::State::Done:
        finish(Outcome::Answered);
        return;
    case AnswerReader::State::NotHttp:
        finish(Outcome::NotHttp);
        return;
    case AnswerReader::State::TooLarge:
        finish(Outcome::TooLarge);
        return;
    }
}

// The connection failed or ended: whatever of the answer the system still holds is read first, and an
// answer that came whole before the end stands.
void UploadConnection::failed() {
    if (m_outcome != Outcome::Pending) {
        return;
    }
    if (m_reading) {
        m_endedWhileReading = true;
        return;
    }
    m_endedWhileReading = true;
    readable();
}

void UploadConnection::ended() {
    if (m_outcome != Outcome::Pending) {
        return;
    }
    // Reached, but never through to an encrypted channel: the handshake failed, whatever ended it.
    if (m_reached && !m_connected) {
        finish(Outcome::HandshakeFailed);
        return;
    }
    settle(int(m_reader->closed()));
    if (m_outcome == Outcome::Pending) {
        finish(m_reader->headSeen() ? Outcome::BrokeOff : Outcome::NotConnected);
    }
}

void UploadConnection::finish(Outcome outcome) {
    if (m_outcome != Outcome::Pending) {
        return;
    }
    m_outcome = outcome;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    emit finished();
}

} // namespace zentrel_network
