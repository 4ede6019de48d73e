#include "zentrel_network/api_base_helper.h"

#include "zentrel_network/clock.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/multipart_body.h"
#include "zentrel_network/transport_failure.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_network/upload_connection.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#endif

#include <algorithm>
#include <coroutine>
#include <cstring>
#include <set>
#include <stdexcept>

namespace zentrel_network {

namespace {

using namespace std::chrono_literals;

// A request body that can be read once. The HTTP layer rewinds the body of a request it wants to send
// again (after a connection closed before the answer, also on a kept-alive connection, and for every
// method); refusing the rewind makes that re-send fail instead, so no request ever reaches the gateway
// twice. Requests without a body carry an empty one for the same reason (on the wire that adds only
// "Content-Length: 0").
class SendOnceBody final : public QIODevice {
public:
    explicit SendOnceBody(QByteArray bytes, QObject* parent)
        : QIODevice(parent)
        , m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }

    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return m_bytes.size(); }
    bool seek(qint64 position) override { return position == pos() && QIODevice::seek(position); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 left = m_bytes.size() - pos();
        if (left <= 0) {
            return -1;
        }
        const qint64 count = std::min(left, maxSize);
        std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

enum class Operation { Get, Post, Put, Upload };

// How long a get, post or put may go without a byte moving before the transport ends it.
constexpr auto kAbandonedExchangeLimit = 5min;
// How long a get, post or put may run in all. Its caller stops waiting after 30 s, but the exchange goes
// on so that a late 401 or 499 still acts; an answer that trickles for ever must end some time, or each
// retry would add one more.
constexpr auto kExchangeLifetime = 5min;
// The largest answer read. The largest real answer, a course of 10,000 sessions, is about 22 MB; three
// times that leaves room for courses to grow, and a gateway that sends more is broken or hostile: the
// answer would be held whole and parsed on the event loop.
constexpr qint64 kAnswerSizeLimit = 64LL * 1024 * 1024;

QByteArray verb(Operation operation) {
    switch (operation) {
    case Operation::Get:
        return "GET";
    case Operation::Put:
        return "PUT";
    case Operation::Post:
    case Operation::Upload:
        break;
    }
    return "POST";
}

bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The base address when it can carry the bearer token: https, or http to this machine only.
std::optional<QUrl> checkedBase(const QString& text) {
    QString trimmed = text;
    while (trimmed.endsWith(QLatin1Char('/'))) {
        trimmed.chop(1);
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (trimmed.isEmpty() || !url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        url.hasQuery() || url.hasFragment()) {
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host()))) {
        return url;
    }
    return std::nullopt;
}

QByteArray newBoundary(const QByteArray& content) {
    static constexpr char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (;;) {
        QByteArray boundary = "lumora-boundary-";
        for (int i = 0; i < 32; ++i) {
            boundary += alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))];
        }
        if (!content.contains(boundary)) {
            return boundary;
        }
    }
}

// Request headers in the order they were put together; setting one that is there already (names compared
// without regard to case) replaces its value in place.
struct Headers {
    std::vector<std::pair<QByteArray, QByteArray>> list;

    void set(const QByteArray& name, const QByteArray& value) {
        for (auto& header : list) {
            if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
                header.second = value;
                return;
            }
        }
        list.emplace_back(name, value);
    }
    [[nodiscard]] bool has(const QByteArray& name) const {
        return std::any_of(list.begin(), list.end(), [&](const auto& header) {
            return header.first.compare(name, Qt::CaseInsensitive) == 0;
        });
    }
};

// How a failed exchange reaches the caller, from what the network layer reports. A complete answer is
// one with a status whose error, if any, only restates that status.
std::exception_ptr transportFailure(QNetworkReply::NetworkError error, bool statusReceived) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
    // The layer wanted to send the request again after the connection closed before any answer (an answer
    // that is not HTTP looks the same to it); the refused re-send is the socket failure it stands for.
    case QNetworkReply::ContentReSendError:
        return std::make_exception_ptr(NoInternetConnectionException());
    case QNetworkReply::RemoteHostClosedError:
        if (!statusReceived) {
            return std::make_exception_ptr(NoInternetConnectionException());
        }
        // A body that breaks off is not a reply.
        return std::make_exception_ptr(TransportFailure("the answer broke off"));
    case QNetworkReply::SslHandshakeFailedError:
        return std::make_exception_ptr(TransportFailure("the secure handshake failed"));
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
        return std::make_exception_ptr(TransportFailure("the answer is not readable HTTP"));
    case QNetworkReply::OperationCanceledError:
        return std::make_exception_ptr(TransportFailure("the request was cancelled"));
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return std::make_exception_ptr(TransportFailure("the answer redirected"));
    default:
        break;
    }
    if (!statusReceived) {
        return std::make_exception_ptr(TransportFailure("the exchange failed"));
    }
    return nullptr; // a complete answer; its status decides
}

// One request from sending to its end. The caller's coroutine waits on `waiter`; the helper owns the reply
// (or, for an upload, the connection).
struct Exchange {
    QPointer<QNetworkReply> reply;
    QPointer<UploadConnection> connection;
    bool upload = false;
    QByteArray body;       // the answer's bytes as they arrive
    bool tooLarge = false; // cut off at the size cap
    bool settled = false; // the caller has its outcome (later events only run the sign-out and captcha steps)
    std::optional<HttpReply> result;
    std::exception_ptr failure;
    std::coroutine_handle<> waiter;
    // The clock's actions for this exchange run only while this lives.
    std::unique_ptr<QObject> timers = std::make_unique<QObject>();
    std::chrono::milliseconds lastActivity{0}; // on the clock's steady time
};

// Resumes the caller once its exchange is settled; rethrows the failure there.
struct ExchangeAwaiter {
    std::shared_ptr<Exchange> exchange;

    [[nodiscard]] bool await_ready() const noexcept { return exchange->settled; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { exchange->waiter = handle; }
    HttpReply await_resume() {
        if (exchange->failure) {
            std::rethrow_exception(exchange->failure);
        }
        return std::move(*exchange->result);
    }
};

} // namespace

struct ApiBaseHelper::Private {
    ApiBaseHelper* q = nullptr;
    Clock* clock = nullptr;
    std::optional<QUrl> base;
    CaptchaRequired onCaptchaRequired;
    CustomBehavior onCustomBehavior;
    TokenSource tokens;
    QNetworkAccessManager* network = nullptr;
    std::chrono::milliseconds timeout = 30s;
    std::chrono::milliseconds uploadInactivityLimit = 60s;
    std::set<std::shared_ptr<Exchange>> open;

    QUrl address(const QString& path) const;
    QByteArray tokenValue() const;
    // An upload's file comes from `body`, or from the file at `filePath` when one is given.
    std::shared_ptr<Exchange> send(Operation operation, const QString& path, const QByteArray& body,
                                   bool authorization, const QString& fileName, const QString& filePath = {});
    void armInactivityLimit(const std::shared_ptr<Exchange>& exchange, std::chrono::milliseconds wait);
    void gather(const std::shared_ptr<Exchange>& exchange);
    void cutOff(const std::shared_ptr<Exchange>& exchange);
    void finished(std::shared_ptr<Exchange> exchange);
    void uploadFinished(std::shared_ptr<Exchange> exchange);
    // The sign-out and captcha steps, then the caller's outcome, for an exchange that has ended. `broken`
    // is the transport failure when there is no whole answer; `sentAuthorization` the header it carried.
    void conclude(const std::shared_ptr<Exchange>& exchange, HttpReply answer, std::exception_ptr broken,
                  const QByteArray& sentAuthorization);
    std::exception_ptr respond(const HttpReply& reply);
    static void settle(const std::shared_ptr<Exchange>& exchange, std::optional<HttpReply> result,
                       std::exception_ptr failure);
};

QUrl ApiBaseHelper::Private::address(const QString& path) const {
    if (!base) {
        throw std::logic_error("the gateway's base address is missing or not allowed");
    }
    if (!path.startsWith(QLatin1Char('/'))) {
        throw std::invalid_argument("a request path starts with \"/\"");
    }
    const QUrl url(base->toString() + path);
    if (!url.isValid() || url.scheme() != base->scheme() || url.host() != base->host() ||
        url.port() != base->port()) {
        throw std::invalid_argument("the request path leaves the gateway");
    }
    return url;
}

// "Bearer " and the stored access token, or the empty text when no token is stored.
QByteArray ApiBaseHelper::Private::tokenValue() const {
    if (!tokens.isTokenAvailable || !tokens.isTokenAvailable()) {
        return QByteArray("");
    }
    const std::optional<QString> token = tokens.accessToken ? tokens.accessToken() : std::nullopt;
    if (!token) {
        throw std::runtime_error("the stored token cannot be read");
    }
    return "Bearer " + token->toUtf8();
}

std::shared_ptr<Exchange> ApiBaseHelper::Private::send(Operation operation, const QString& path,
                                                       const QByteArray& body, bool authorization,
                                                       const QString& fileName, const QString& filePath) {
    QNetworkRequest request(address(path));
    Headers headers;
    std::unique_ptr<QIODevice> device;
    if (operation == Operation::Upload) {
        // The upload puts its own headers together first, token included; a token that cannot be read
        // fails it here, before anything is sent.
        const QByteArray token = tokenValue();
        QByteArray boundary;
        if (filePath.isEmpty()) {
            boundary = newBoundary(body);
            device = std::make_unique<SendOnceBody>(multipartFileBody(boundary, "ListFiles", fileName, body),
                                                    nullptr);
        } else {
            // The file is never read whole, so its bytes cannot be searched for the boundary: 32 random
            // characters of 36 make one that occurs in it beyond any practical chance.
            boundary = newBoundary({});
            auto file = std::make_unique<MultipartFileDevice>(
                multipartFileHead(boundary, "ListFiles", fileName), filePath, multipartFileTail(boundary));
            if (!file->isOpen()) {
                throw std::runtime_error("the file to upload cannot be read");
            }
            device = std::move(file);
        }
        headers.set("x-clientid", q->m_clientId.toUtf8());
        headers.set("x-device", "pwa");
        headers.set("Content-type", "multipart/form-data; boundary=" + boundary);
        headers.set("Authorization", token);
    } else {
        device = std::make_unique<SendOnceBody>(body, nullptr);
        // A JSON body is sent as UTF-8 and says so.
        headers.set("Content-Type", operation == Operation::Get
                                        ? QByteArray("application/json")
                                        : QByteArray("application/json; charset=utf-8"));
        if (authorization) {
            headers.set("Authorization", QByteArray("")); // the placeholder the token replaces
        }
    }

    // Every request: the identification headers, then the token where the request asks for it. A fault
    // here is the application's own (a stored token that cannot be read).
    headers.set("x-clientid", q->m_clientId.toUtf8());
    headers.set("x-device", "pwa");
    if (headers.has("Authorization")) {
        try {
            headers.set("Authorization", tokenValue());
        } catch (...) {
            throw DeveloperUnknownException();
        }
    }

    auto exchange = std::make_shared<Exchange>();
    if (operation == Operation::Upload) {
        // Its own connection, on which an answer that comes while the body is still going out is read.
        exchange->upload = true;
        UploadConnection::HeaderList list;
        for (const auto& header : headers.list) {
            list.append(header);
        }
        auto* connection =
            new UploadConnection(request.url(), std::move(list), std::move(device), kAnswerSizeLimit, q);
        exchange->connection = connection;
        open.insert(exchange);
        QObject::connect(connection, &UploadConnection::finished, q,
                         [this, exchange] { uploadFinished(exchange); });
        // No total limit, but a dead connection must not keep an upload going for ever.
        exchange->lastActivity = clock->elapsed();
        QObject::connect(connection, &UploadConnection::progressed, q,
                         [this, exchange] { exchange->lastActivity = clock->elapsed(); });
        armInactivityLimit(exchange, uploadInactivityLimit);
        connection->start();
        return exchange;
    }

    for (const auto& [name, value] : headers.list) {
        request.setRawHeader(name, value);
    }

    // Redirects would carry the bearer token elsewhere; cookies would outlive a sign-out. HTTP/2 stays off
    // so that every request goes the one way whose re-sends SendOnceBody rules out.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The caller stops waiting after the cap, but the exchange goes on for a late 401 or 499. It may not go
    // on for ever: the transport has a few connections per host, and silent ones would starve it.
    request.setTransferTimeout(int(std::chrono::milliseconds(kAbandonedExchangeLimit).count()));
#if QT_CONFIG(ssl)
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
#endif

    QNetworkReply* reply = network->sendCustomRequest(request, verb(operation), device.get());
    device.release()->setParent(reply); // the body lives as long as its reply
    exchange->reply = reply;
    open.insert(exchange);

    QObject::connect(reply, &QNetworkReply::finished, q, [this, exchange] { finished(exchange); });
    // The answer is taken as it arrives, so that one past the cap ends as soon as it says or shows so.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, q, [this, exchange] {
        const QVariant length =
            exchange->reply ? exchange->reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
        if (length.isValid() && length.toLongLong() > kAnswerSizeLimit) {
            cutOff(exchange);
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, q, [this, exchange] { gather(exchange); });
    // The transport holds little of the answer at a time, so the cap bounds what the process holds.
    reply->setReadBufferSize(1024 * 1024);

    // The wait is limited; the exchange itself goes on, so that a late 401 or 499 still has its effect,
    // until its lifetime ends it.
    clock->schedule(timeout, exchange->timers.get(), [exchange] {
        settle(exchange, std::nullopt, std::make_exception_ptr(TimeOutException()));
    });
    clock->schedule(kExchangeLifetime, exchange->timers.get(), [exchange] {
        settle(exchange, std::nullopt, std::make_exception_ptr(TimeOutException()));
        if (exchange->reply) {
            exchange->reply->abort();
        }
    });
    return exchange;
}

void ApiBaseHelper::Private::gather(const std::shared_ptr<Exchange>& exchange) {
    if (!exchange->reply || exchange->tooLarge) {
        return;
    }
    exchange->body += exchange->reply->readAll();
    if (exchange->body.size() > kAnswerSizeLimit) {
        cutOff(exchange);
    }
}

void ApiBaseHelper::Private::cutOff(const std::shared_ptr<Exchange>& exchange) {
    if (!exchange->reply || exchange->tooLarge) {
        return;
    }
    exchange->tooLarge = true;
    exchange->body = QByteArray();
    exchange->reply->abort();
}

void ApiBaseHelper::Private::armInactivityLimit(const std::shared_ptr<Exchange>& exchange,
                                                std::chrono::milliseconds wait) {
    clock->schedule(wait, exchange->timers.get(), [this, exchange] {
        if (exchange->settled) {
            return;
        }
        const auto idle = clock->elapsed() - exchange->lastActivity;
        if (idle < uploadInactivityLimit) {
            armInactivityLimit(exchange, uploadInactivityLimit - idle);
            return;
        }
        settle(exchange, std::nullopt, std::make_exception_ptr(TimeOutException()));
        if (exchange->connection) {
            exchange->connection->abort();
        }
    });
}

void ApiBaseHelper::Private::finished(std::shared_ptr<Exchange> exchange) {
    QNetworkReply* reply = exchange->reply;
    if (!reply) {
        return;
    }
    exchange->reply = nullptr;
    exchange->timers.reset();
    open.erase(exchange);

    // Everything is taken from the reply before any callback runs.
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool statusReceived = statusAttribute.isValid();
    HttpReply answer;
    answer.status = statusAttribute.toInt();
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        answer.headers.append({name, value});
    }
    if (reply->isOpen() && !exchange->tooLarge) {
        exchange->body += reply->readAll();
    }
    answer.body = std::move(exchange->body);
    const QNetworkReply::NetworkError error = reply->error();
    const QByteArray sent = reply->request().rawHeader("Authorization");
    reply->deleteLater();

    // Only a complete answer has a status: one whose body breaks off is a transport failure, whatever its
    // status line said, and neither signs out nor opens the captcha.
    const std::exception_ptr broken =
        exchange->tooLarge ? std::make_exception_ptr(TransportFailure("the answer is too large"))
                           : transportFailure(error, statusReceived);
    conclude(exchange, std::move(answer), broken, sent);
}

void ApiBaseHelper::Private::uploadFinished(std::shared_ptr<Exchange> exchange) {
    UploadConnection* connection = exchange->connection;
    if (!connection) {
        return;
    }
    exchange->connection = nullptr;
    exchange->timers.reset();
    open.erase(exchange);

    HttpReply answer;
    std::exception_ptr broken;
    switch (connection->outcome()) {
    case UploadConnection::Outcome::Answered:
        answer.status = connection->status();
        answer.headers = connection->answerHeaders();
        answer.body = connection->takeBody();
        break;
    case UploadConnection::Outcome::Pending:
    case UploadConnection::Outcome::NotConnected:
        broken = std::make_exception_ptr(NoInternetConnectionException());
        break;
    case UploadConnection::Outcome::BrokeOff:
        broken = std::make_exception_ptr(TransportFailure("the answer broke off"));
        break;
    case UploadConnection::Outcome::HandshakeFailed:
        broken = std::make_exception_ptr(TransportFailure("the secure handshake failed"));
        break;
    case UploadConnection::Outcome::NotHttp:
        broken = std::make_exception_ptr(TransportFailure("the answer is not readable HTTP"));
        break;
    case UploadConnection::Outcome::TooLarge:
        broken = std::make_exception_ptr(TransportFailure("the answer is too large"));
        break;
    case UploadConnection::Outcome::BodyFailed:
        broken = std::make_exception_ptr(TransportFailure("the file to upload could not be read"));
        break;
    case UploadConnection::Outcome::Cancelled:
        broken = std::make_exception_ptr(TransportFailure("the request was cancelled"));
        break;
    }
    QByteArray sent;
    for (const auto& [name, value] : connection->sentHeaders()) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0) {
            sent = value;
        }
    }
    connection->deleteLater();
    conclude(exchange, std::move(answer), broken, sent);
}

void ApiBaseHelper::Private::conclude(const std::shared_ptr<Exchange>& exchange, HttpReply answer,
                                      std::exception_ptr broken, const QByteArray& sent) {
    // The sign-out and the captcha come before anything else sees the answer, also when the caller's wait
    // has run out already (the answer is dropped after them then).
    std::exception_ptr ownFault;
    QPointer<ApiBaseHelper> alive(q);
    try {
        if (!broken && answer.status == 401 && sent.startsWith("Bearer ") && tokens.removeTokenIfCurrent) {
            tokens.removeTokenIfCurrent(QString::fromUtf8(sent.mid(7)));
        } else if (!broken && answer.status == 401 && tokens.removeToken) {
            tokens.removeToken();
        } else if (!broken && answer.status == 499 && onCaptchaRequired) {
            onCaptchaRequired();
        }
    } catch (...) {
        ownFault = std::make_exception_ptr(DeveloperUnknownException());
    }
    if (!alive) {
        settle(exchange, std::nullopt, std::make_exception_ptr(TransportFailure("the client was closed")));
        return;
    }
    if (exchange->settled) {
        return;
    }
    if (ownFault) {
        settle(exchange, std::nullopt, ownFault);
        return;
    }
    if (broken) {
        settle(exchange, std::nullopt, broken);
        return;
    }
    std::exception_ptr failure = respond(answer);
    if (!alive) {
        failure = std::make_exception_ptr(TransportFailure("the client was closed"));
    }
    settle(exchange, failure ? std::nullopt : std::optional<HttpReply>(std::move(answer)), failure);
}

// The status mapping. Statuses from 100 to 199 and from 600 to 899 belong to no class of the gateway's;
// callers expect a 2xx reply or a member of the family, so they give ServerErrorException.
std::exception_ptr ApiBaseHelper::Private::respond(const HttpReply& reply) {
    const int status = reply.status;
    if (status == 498 || status >= 900) {
        // A body that is not UTF-8 or not JSON reaches the caller as that decoding error.
        wire::Json body;
        try {
            body = wire::decode(reply.body);
        } catch (...) {
            return std::current_exception();
        }
        CustomBehaviorModel model;
        try {
            model = CustomBehaviorModel::fromMap(body);
            if (onCustomBehavior) {
                onCustomBehavior(model);
            }
        } catch (...) {
            return std::make_exception_ptr(DeveloperUnknownException());
        }
        return std::make_exception_ptr(SpatialBehaviorException());
    }
    if (status >= 200 && status <= 299) {
        return nullptr;
    }
    if (status >= 300 && status <= 399) {
        return std::make_exception_ptr(RedirectionException(reply));
    }
    if (status == 401 || status == 403) {
        return std::make_exception_ptr(UnauthorisedException(reply));
    }
    if (status >= 400 && status <= 499) {
        return std::make_exception_ptr(ClientErrorException(reply));
    }
    return std::make_exception_ptr(ServerErrorException(reply));
}

// Gives the caller its outcome once; it resumes from the event loop, never inside the network layer's
// own signal.
void ApiBaseHelper::Private::settle(const std::shared_ptr<Exchange>& exchange,
                                    std::optional<HttpReply> result, std::exception_ptr failure) {
    if (exchange->settled) {
        return;
    }
    exchange->settled = true;
    exchange->result = std::move(result);
    exchange->failure = std::move(failure);
    if (exchange->waiter) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [exchange] {
                if (auto waiter = std::exchange(exchange->waiter, {})) {
                    waiter.resume();
                }
            },
            Qt::QueuedConnection);
    }
}

ApiBaseHelper::ApiBaseHelper(QString baseUrl, CaptchaRequired onCaptchaRequired,
                             CustomBehavior onCustomBehavior, QString clientId, TokenSource tokens,
                             QObject* parent, Clock& clock)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
    , m_clientId(std::move(clientId))
    , d(std::make_unique<Private>()) {
    d->q = this;
    d->clock = &clock;
    d->base = checkedBase(m_baseUrl);
    d->onCaptchaRequired = std::move(onCaptchaRequired);
    d->onCustomBehavior = std::move(onCustomBehavior);
    d->tokens = std::move(tokens);
    d->network = new QNetworkAccessManager(this);
    d->network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    d->network->setStrictTransportSecurityEnabled(false);
}

// Replies belong to the helper, not to its callers, so a caller that is gone is never reached: its
// coroutine resumes (callers guard themselves with a QPointer after every co_await) and nothing else
// refers to it. A helper that goes away ends its exchanges; their callers get TransportFailure.
ApiBaseHelper::~ApiBaseHelper() {
    const auto open = std::move(d->open);
    for (const auto& exchange : open) {
        exchange->timers.reset();
        if (QNetworkReply* reply = exchange->reply) {
            reply->disconnect(this);
            reply->abort();
        }
        if (UploadConnection* connection = exchange->connection) {
            connection->disconnect(this);
            connection->abort();
        }
        Private::settle(exchange, std::nullopt,
                        std::make_exception_ptr(TransportFailure("the client was closed")));
    }
    delete d->network;
}

std::shared_ptr<ApiBaseHelper> ApiBaseHelper::initialize(QString baseUrl, CaptchaRequired onCaptchaRequired,
                                                         CustomBehavior onCustomBehavior, QString clientId,
                                                         TokenSource tokens, TypeRegistry& registry,
                                                         Clock& clock) {
    auto helper = std::make_shared<ApiBaseHelper>(std::move(baseUrl), std::move(onCaptchaRequired),
                                                  std::move(onCustomBehavior), std::move(clientId),
                                                  std::move(tokens), nullptr, clock);
    registry.registerValue<ApiBaseHelper>(helper);
    return helper;
}

QCoro::Task<HttpReply> ApiBaseHelper::get(QString path, bool authorization) {
    ExchangeAwaiter awaiter{d->send(Operation::Get, path, {}, authorization, {})};
    // Nothing after the wait touches the helper: it may be gone by then. The awaiter is a named local
    // because g++ 12 destroys a temporary awaiter of a co_await expression twice.
    co_return co_await awaiter;
}

QCoro::Task<HttpReply> ApiBaseHelper::post(QString path, QByteArray body, bool authorization) {
    ExchangeAwaiter awaiter{d->send(Operation::Post, path, body, authorization, {})};
    co_return co_await awaiter;
}

QCoro::Task<HttpReply> ApiBaseHelper::put(QString path, QByteArray body) {
    ExchangeAwaiter awaiter{d->send(Operation::Put, path, body, true, {})};
    co_return co_await awaiter;
}

QCoro::Task<HttpReply> ApiBaseHelper::upload(QString path, QByteArray bytes, QString fileName) {
    ExchangeAwaiter awaiter{d->send(Operation::Upload, path, bytes, true, fileName)};
    co_return co_await awaiter;
}

QCoro::Task<HttpReply> ApiBaseHelper::uploadFile(QString path, QString filePath, QString fileName) {
    if (filePath.isEmpty()) {
        throw std::runtime_error("the file to upload cannot be read");
    }
    ExchangeAwaiter awaiter{d->send(Operation::Upload, path, {}, true, fileName, filePath)};
    co_return co_await awaiter;
}

void ApiBaseHelper::setTimeout(std::chrono::milliseconds limit) {
    d->timeout = limit;
}

void ApiBaseHelper::setUploadInactivityLimit(std::chrono::milliseconds limit) {
    d->uploadInactivityLimit = limit;
}

} // namespace zentrel_network
