#pragma once

#include "app_services/app_services.h"
#include "zentrel_network/custom_behavior_model.h"
#include "zentrel_network/http_reply.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace zentrel_network {

class Clock;
class TypeRegistry;

// The one HTTP client of the gateway. It adds the identification headers and the bearer token, limits the
// wait, maps the status to success or to a member of the HttpExceptionAdvanced family, signs out on 401,
// opens the captcha on 499 and hands custom-behaviour answers (498, 900 and above) to a callback. No
// request is ever sent twice.
//
// Every operation is a coroutine: it gives the reply of a 2xx status, or throws
// - a member of the family (statuses, socket failures, the time limit, faults of the client's own steps);
// - SpatialBehaviorException after the custom-behaviour callback;
// - wire::DecodeError when a custom-behaviour body is not JSON;
// - TransportFailure for other transport failures (a failed secure handshake, an answer that breaks off);
// - std::logic_error for set-up faults (no or a disallowed base address, a path not starting with "/"),
//   and std::runtime_error when an upload cannot read the stored token; both before anything is sent.
//
// Lifetime: the helper owns its replies, never its callers. A caller that may go away while it waits keeps
// a QPointer to itself and returns when it is null after the co_await; nothing else of the caller is
// reachable from a late reply. The helper going away ends its exchanges and their waiting callers get
// TransportFailure.
class ApiBaseHelper : public QObject {
    Q_OBJECT
public:
    using CaptchaRequired = std::function<void()>;
    using CustomBehavior = std::function<void(const CustomBehaviorModel&)>;

    // How the client reaches the token store without depending on it.
    struct TokenSource {
        // Whether a token is stored.
        std::function<bool()> isTokenAvailable;
        // The stored access token; nothing when it cannot be read.
        std::function<std::optional<QString>()> accessToken;
        // Signs the learner out (HTTP 401).
        std::function<void()> removeToken;
        // Signs out only when `sentAccessToken` is still the stored token, so a 401 to a request of an
        // earlier sign-in cannot end a newer one. Used in place of removeToken for requests that carried
        // a bearer token, when set.
        std::function<void(const QString& sentAccessToken)> removeTokenIfCurrent;
    };

    // The time limits run on `clock`.
    ApiBaseHelper(QString baseUrl, CaptchaRequired onCaptchaRequired, CustomBehavior onCustomBehavior,
                  QString clientId, TokenSource tokens, QObject* parent = nullptr,
                  Clock& clock = app_services::AppServices::instance().clock());
    ~ApiBaseHelper() override;

    // Builds the single instance and registers it in `registry`.
    static std::shared_ptr<ApiBaseHelper>
    initialize(QString baseUrl, CaptchaRequired onCaptchaRequired, CustomBehavior onCustomBehavior,
               QString clientId, TokenSource tokens, TypeRegistry& registry,
               Clock& clock = app_services::AppServices::instance().clock());

    QCoro::Task<HttpReply> get(QString path, bool authorization = false);
    QCoro::Task<HttpReply> post(QString path, QByteArray body, bool authorization = false);
    QCoro::Task<HttpReply> put(QString path, QByteArray body);
    QCoro::Task<HttpReply> upload(QString path, QByteArray bytes, QString fileName);

    // The limit of get, post and put (30 s), on the helper's clock; tests shorten it.
    void setTimeout(std::chrono::milliseconds limit);
    // How long an upload may go without a byte moving either way (60 s).
    void setUploadInactivityLimit(std::chrono::milliseconds limit);

    [[nodiscard]] const QString& baseUrl() const { return m_baseUrl; }
    [[nodiscard]] const QString& clientId() const { return m_clientId; }

private:
    struct Private;
    QString m_baseUrl;
    QString m_clientId;
    std::unique_ptr<Private> d;
};

} // namespace zentrel_network
