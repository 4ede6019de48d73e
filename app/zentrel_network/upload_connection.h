#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>
#include <utility>

class QAbstractSocket;
class QIODevice;

namespace zentrel_network {

// One upload on a connection of its own, spoken as HTTP/1.1 here. The network access manager reads no
// answer while it still sends a body: a gateway that answers part way through (a 401 to a token that has
// run out) and closes the connection looks to it like a connection that broke, and the answer is lost.
// Here the answer is read while the body goes out; once any of it has come no more of the body is sent,
// and once it has come whole it is the answer, however much of the body went.
//
// The connection is never reused and nothing is sent twice. https is verified as every request of the
// client is; redirects are not followed (a 3xx is an answer like any other).
class UploadConnection : public QObject {
    Q_OBJECT
public:
    using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

    enum class Outcome {
        Pending,
        Answered,        // a whole answer: status, headers and body
        NotConnected,    // no connection, or one that ended before a byte of an answer
        BrokeOff,        // the answer's head came, but not its whole body
        HandshakeFailed, // the secure handshake failed
        NotHttp,         // what came is not an HTTP answer
        TooLarge,        // the answer passed its size cap
        BodyFailed,      // the body could not be read (a file that shrank while it was sent)
        Cancelled,
    };

    // `headers` go out in this order after Host; Content-Length, Connection and User-Agent follow them.
    // `body` is read as the connection takes it. An answer whose body would pass `answerLimit` bytes ends
    // the exchange as TooLarge.
    UploadConnection(QUrl url, HeaderList headers, std::unique_ptr<QIODevice> body, qint64 answerLimit,
                     QObject* parent = nullptr);
    ~UploadConnection() override;

    void start();
    // Ends the exchange as Cancelled, unless it has ended already.
    void abort();

    [[nodiscard]] Outcome outcome() const { return m_outcome; }
    [[nodiscard]] const HeaderList& sentHeaders() const { return m_headers; }
    // The answer, once it is Answered.
    [[nodiscard]] int status() const;
    [[nodiscard]] HeaderList answerHeaders() const;
    [[nodiscard]] QByteArray takeBody();

signals:
    // Bytes moved, one way or the other.
    void progressed();
    // Once, as the outcome is settled.
    void finished();

private:
    class AnswerReader;

    void begin();
    [[nodiscard]] qint64 queuedBytes() const;
    void pump();
    void readable();
    // The outcome an AnswerReader state gives, when it gives one.
    void settle(int readerState);
    void failed();
    void ended();
    void finish(Outcome outcome);

    QUrl m_url;
    HeaderList m_headers;
    std::unique_ptr<QIODevice> m_body;
    std::unique_ptr<AnswerReader> m_reader;
    QAbstractSocket* m_socket = nullptr;
    bool m_reached = false;   // the connection was made
    bool m_connected = false; // ... and is ready for the request (encrypted, for https)
    bool m_bodySent = false;
    bool m_answerStarted = false;
    bool m_reading = false;
    bool m_pumpQueued = false;
    bool m_endedWhileReading = false;
    Outcome m_outcome = Outcome::Pending;
};

} // namespace zentrel_network
