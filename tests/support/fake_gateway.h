#pragma once

// A fake gateway for tests: an HTTP/1.1 server on 127.0.0.1 (a free port) that answers from routes the
// test sets and records every request it reads. It listens on loopback only, connects nowhere and stops
// when it is destroyed, so it ends with its test.
//
// Usage:
//     testing_support::FakeGateway gateway;                       // listening once constructed
//     gateway.on("GET", "/People/api/People/GetById?peopleId=7",
//                testing_support::FakeResponse::json(200, R"({"data":{}})"));
//     gateway.on("POST", "/Idp/Tenant/Version",
//                testing_support::FakeResponse::fixture(LUMORA_TEST_DATA_DIR "/version.json"));
//     auto held = testing_support::FakeResponse::json(401, "{}");
//     held.hold = true;                                           // answered only on release()
//     gateway.on("GET", "/slow", held);
//     ... start the request against gateway.baseUrl() ...
//     QVERIFY(gateway.waitForRequests(1));
//     gateway.release();
//     QCOMPARE(gateway.requests().at(0).header("x-device"), "pwa");
//
// A target is matched exactly as it stands in the request line (path and query, still percent-encoded).
// A request without a route gets 404 with an empty body.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QTcpServer;
class QTcpSocket;

namespace testing_support {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// One part of a multipart/form-data body.
struct RecordedPart {
    HeaderList headers;  // in wire order
    QByteArray name;     // the Content-Disposition "name" parameter
    QByteArray fileName; // the "filename" parameter exactly as sent between its quotes
    QByteArray body;

    [[nodiscard]] QByteArray header(const QByteArray& name) const;
};

// One request as the gateway read it off the wire.
struct RecordedRequest {
    QByteArray method;
    QByteArray target;  // the raw request target
    HeaderList headers; // in wire order, names as sent
    QByteArray body;
    // The parts of a multipart/form-data body; absent for other bodies or when the body does not parse.
    std::optional<QList<RecordedPart>> parts;
    int connection = 0; // which accepted connection carried it, counted from 0

    // The first header of that name (case-insensitive); empty when absent.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
    [[nodiscard]] bool hasHeader(const QByteArray& name) const;
};

// What the gateway does with a routed request.
struct FakeResponse {
    enum class Behaviour {
        Answer,            // a complete HTTP answer
        CloseBeforeStatus, // read the request, then close without sending a byte
        TruncatedBody,     // announce the body's length plus 100 bytes, send the body, then close
        NotHttp,           // send `body` as raw bytes (no status line), then close
        ResetMidBody,      // send the status, the headers and half the body, then reset the connection
        StallMidBody,      // send the status, the headers and half the body, then nothing more
    };

    int status = 200;
    QByteArray reason; // empty: a standard reason phrase
    // Sent as Content-Type when not empty (so a charset is present or not as the test chooses).
    QByteArray contentType = "application/json; charset=utf-8";
    HeaderList headers; // further headers, after Content-Type and Content-Length
    QByteArray body;
    Behaviour behaviour = Behaviour::Answer;
    bool hold = false;                  // answer only when the test calls release()
    std::chrono::milliseconds delay{0}; // answer after this much real time (only where a hold cannot serve)
    bool closeAfter = false;            // close the connection after answering
    // Stop reading the request as soon as its head has arrived, and never answer: an upload that stalls.
    // The request is recorded with as much of its body as had arrived.
    bool stallRequest = false;
    // Answer as soon as this many bytes of the request's body have arrived, then close the connection
    // without reading the rest, as a server that refuses an upload part way does. The request is recorded
    // with the bytes read.
    std::optional<qint64> answerAfterRequestBytes;

    // A body made as it is sent and never held whole: `body`, then spaces (a JSON body stays valid JSON)
    // up to `bytes` in all, or without end when `bytes` is negative. It goes in pieces of `pieceBytes`, one
    // each `interval` of real time, or as fast as the connection takes them when `interval` is zero; with
    // its Content-Length when `announceLength`, else chunked. (Pieces much smaller than a megabyte move
    // at a few megabytes a second over loopback, whatever the pace.)
    struct Stream {
        qint64 bytes = -1;
        qint64 pieceBytes = 1024 * 1024;
        std::chrono::milliseconds interval{0};
        bool announceLength = false;
    };
    std::optional<Stream> stream;

    static FakeResponse json(int status, QByteArray body);
    static FakeResponse text(int status, QByteArray body, QByteArray contentType);
    // The body read from `path` (a JSON file); std::runtime_error when it cannot be read.
    static FakeResponse fixture(const QString& path, int status = 200);
    static FakeResponse closeBeforeStatus();
    static FakeResponse truncated(int status, QByteArray body);
    static FakeResponse notHttp(QByteArray bytes);
    static FakeResponse resetMidBody(int status, QByteArray body);
    static FakeResponse stallMidBody(int status, QByteArray body);
    static FakeResponse stalledRequest();
    static FakeResponse streamed(int status, QByteArray body, Stream stream);

private:
    static FakeResponse broken(int status, QByteArray body, Behaviour behaviour);
};

class FakeGateway : public QObject {
    Q_OBJECT
public:
    explicit FakeGateway(QObject* parent = nullptr);
    ~FakeGateway() override;

    [[nodiscard]] bool isListening() const;
    [[nodiscard]] quint16 port() const;
    // "http://127.0.0.1:<port>", the base address to hand the client.
    [[nodiscard]] QString baseUrl() const;

    // Answers `method` + `target` with `response` from now on (replacing an earlier route).
    void on(const QByteArray& method, const QByteArray& target, FakeResponse response);

    [[nodiscard]] const QList<RecordedRequest>& requests() const { return m_requests; }
    [[nodiscard]] int requestCount() const { return int(m_requests.size()); }
    [[nodiscard]] int connectionCount() const { return m_connections; }
    // Requests whose answers are held.
    [[nodiscard]] int heldCount() const;
    // Connections left stalled by StallMidBody or stallRequest.
    [[nodiscard]] int stalledCount() const;
    // Connections the gateway has open (a client's close is seen once the event loop has run).
    [[nodiscard]] int openConnections() const { return int(m_open.size()); }
    // Connections on which a streamed answer is still going.
    [[nodiscard]] int streamingCount() const;
    // Body bytes of streamed answers written to their sockets so far, over all connections.
    [[nodiscard]] qint64 streamedBytes() const { return m_streamed; }
    // Sends every held answer, oldest first.
    void release();
    // Sends the held answers of one route only, oldest first; the others stay held. The number sent.
    int release(const QByteArray& method, const QByteArray& target);

    // Runs the event loop until `count` requests have been read (false when `timeoutMs` passes first).
    bool waitForRequests(int count, int timeoutMs = 5000);
    // Runs the event loop until the gateway has nothing left to do but its held and stalled answers: no
    // answer delayed, no request half read, every answer written out of its socket, and every connection that
    // was to close closed (false when `timeoutMs` passes first).
    bool waitUntilIdle(int timeoutMs = 5000);
    [[nodiscard]] bool isIdle() const;

    // A loopback port on which nothing listens (it was free a moment ago).
    static quint16 closedPort();

signals:
    void requestReceived(int index);

private:
    struct Connection;
    void accept();
    void readFrom(Connection& connection);
    void answer(Connection& connection, const FakeResponse& response);
    int releaseWhere(const std::function<bool(const Connection&)>& chosen);
    void finishAnswer(Connection& connection);
    void pumpStream(QTcpSocket* socket);
    void drop(QTcpSocket* socket);

    QTcpServer* m_server = nullptr;
    std::map<std::pair<QByteArray, QByteArray>, FakeResponse> m_routes;
    QList<RecordedRequest> m_requests;
    std::map<QTcpSocket*, std::unique_ptr<Connection>> m_open;
    int m_connections = 0;
    qint64 m_streamed = 0;
};

// How many requests of `client` (the HTTP client, or anything its network access manager belongs to) have
// not ended yet. Until one ends, its caller has not seen the answer, whatever the gateway has sent.
[[nodiscard]] int openReplies(const QObject& client);

} // namespace testing_support
