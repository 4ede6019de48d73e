#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server that stands in for the image hosts: the image cache reaches it as the
// application's proxy, so any host name passes through it. It records each request's head and answers
// with the set status and body, or holds the answer until release().
class ImageServer : public QObject {
    Q_OBJECT
public:
    ImageServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, &ImageServer::accept);
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_server.serverPort()));
    }
    ~ImageServer() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    // The answer to every path without a route of its own.
    void answer(int status, QByteArray body, QByteArray contentType = "image/png") {
        m_default = {status, std::move(body), std::move(contentType)};
    }
    // The answer to requests whose target ends with `pathEnd`.
    void route(QByteArray pathEnd, int status, QByteArray body, QByteArray contentType = "image/png") {
        m_routes.append({std::move(pathEnd), {status, std::move(body), std::move(contentType)}});
    }
    void setHolding(bool hold) { m_hold = hold; }
    // Answers every held request.
    void release() {
        const auto held = std::exchange(m_held, {});
        for (const auto& socket : held) {
            if (socket) {
                respond(socket);
            }
        }
    }

    [[nodiscard]] const QList<QByteArray>& requests() const { return m_requests; }
    [[nodiscard]] int heldCount() const { return int(m_held.size()); }

private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }
    void read(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        const QByteArray head = buffer.left(end);
        m_requests.append(head);
        buffer.clear();
        const QByteArray target = head.split(' ').value(1);
        Answer answer = m_default;
        for (const auto& [pathEnd, routed] : m_routes) {
            if (target.endsWith(pathEnd)) {
                answer = routed;
            }
        }
        m_answers[socket] = answer;
        if (m_hold) {
            m_held.append(socket);
        } else {
            respond(socket);
        }
    }
    void respond(QTcpSocket* socket) {
        const Answer answer = m_answers.take(socket);
        const QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) +
                                 " Status\r\nContent-Type: " + answer.contentType +
                                 "\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + answer.body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_held;
    QList<QByteArray> m_requests;
    struct Answer {
        int status = 404;
        QByteArray body = "not found";
        QByteArray contentType = "text/plain";
    };
    Answer m_default;
    QList<std::pair<QByteArray, Answer>> m_routes;
    QHash<QTcpSocket*, Answer> m_answers;
    bool m_hold = false;
};
