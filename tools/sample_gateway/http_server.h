#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <utility>

class QTcpServer;

namespace sample_gateway {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// One request as it came off the wire.
struct HttpRequest {
    QByteArray method;
    QByteArray target; // the raw request target, query included
    HeaderList headers;
    QByteArray body;

    // The first header of that name, compared without regard to case; empty when absent.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
    // The decoded path, without the query.
    [[nodiscard]] QString path() const;
    [[nodiscard]] QUrlQuery query() const;
};

// An answer: a body held in memory, or a file sent in pieces with byte ranges honoured.
struct HttpResponse {
    int status = 200;
    HeaderList headers;
    QByteArray body;
    QString filePath; // when set, the body is this file's content
    QByteArray fileContentType;

    HttpResponse& addHeader(const QByteArray& name, const QByteArray& value) {
        headers.append(std::make_pair(name, value));
        return *this;
    }

    static HttpResponse json(int status, QByteArray body);
    static HttpResponse html(int status, const QString& body);
    static HttpResponse file(QString path, QByteArray contentType);
};

// HTTP/1.1 on loopback with persistent connections. Each request goes to the handler, which answers
// through the callback it is given, at once or later.
class HttpServer : public QObject {
    Q_OBJECT
public:
    using Respond = std::function<void(HttpResponse)>;
    using Handler = std::function<void(const HttpRequest&, Respond)>;

    explicit HttpServer(Handler handler, QObject* parent = nullptr);

    bool listen(quint16 port);
    [[nodiscard]] quint16 port() const;
    [[nodiscard]] QString errorString() const;

private:
    void onNewConnection();

    Handler m_handler;
    QTcpServer* m_server;
};

} // namespace sample_gateway
