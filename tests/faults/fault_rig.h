#pragma once

// What every row of the fault matrix runs in: the real gateway client wired to the real token store and
// session callbacks as the start-up wires them, the fake gateway on loopback, a fake clock, a fake router,
// and a capture of everything the process logs or prints while the row runs.

#include "fake_clock.h"
#include "fake_gateway.h"
#include "fake_navigator.h"
#include "platform_fakes.h"

#include "zentrel_network/http_reply.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace zentrel_network {
class ApiBaseHelper;
}

namespace faults {

// What a broken or hostile gateway does to a request.
enum class Fault {
    TimeOut,           // no answer at all
    ResetMidBody,      // the connection is reset half way through the body
    TruncatedBody,     // the connection closes before the announced length
    Html500,           // 500 with an HTML page
    Html502,           // 502 with an HTML page, as a proxy sends
    WrongType,         // 200 whose body has a value of the wrong JSON type at one place
    UnauthorisedBurst, // 401 to this and to several other requests in flight at once
    CaptchaOverDialog, // 499 while a dialog is open
    HugeAnswer,        // a good answer padded to more than 10 MB
    StalledUpload,     // the gateway stops reading the request
    StalledDownload,   // the answer stops half way through its body
    EndlessAnswer,     // a good answer padded without end, as fast as the connection takes it
    TricklingAnswer,   // a good answer padded without end, 64 KiB every 50 ms
    RefusedMidRequest, // 401 after the first 256 KiB of the request's body, then the connection closes
};

[[nodiscard]] QString faultName(Fault fault);
[[nodiscard]] QList<Fault> allFaults();
// Faults that only the clock can end.
[[nodiscard]] bool endsByTime(Fault fault);

// One request of a page's load and its good answer.
struct Route {
    QByteArray method;
    QByteArray target;
    QByteArray goodBody;
};

// A good body with one value replaced by one of another JSON type; `path` says where.
struct WrongTypeBody {
    QString path;
    QByteArray body;
};
// The root, and every value down to `depth` levels (the first element of each array), each replaced in
// turn.
[[nodiscard]] QList<WrongTypeBody> wrongTypeBodies(const QByteArray& goodBody, int depth = 4);

// Texts that must never reach a log line or the standard streams.
struct Secrets {
    QString accessToken;
    QString mobileNumber;
    QString oneTimeCode;
};

class FaultRig {
public:
    static const Secrets secrets;

    // For a row of `fault`; a page may shape what it sends by it.
    explicit FaultRig(Fault fault = Fault::TimeOut);
    ~FaultRig();
    FaultRig(const FaultRig&) = delete;
    FaultRig& operator=(const FaultRig&) = delete;

    [[nodiscard]] Fault faultUnderTest() const { return m_fault; }
    [[nodiscard]] testing_support::FakeClock& clock() { return m_time->clock; }
    [[nodiscard]] testing_support::FakeGateway& gateway() { return *m_gateway; }
    [[nodiscard]] testing_support::FakeNavigator& navigator() { return *m_navigator; }
    [[nodiscard]] std::shared_ptr<zentrel_network::ApiBaseHelper> client() const;

    // Stores the secret access token, as a finished sign-in does, and lets the loads it starts end (false
    // when they do not).
    [[nodiscard]] bool signIn();
    [[nodiscard]] bool signedIn() const;

    void answerWell(const Route& route);
    // Arms `fault` on `route`; `wrongBody` is the body of a WrongType row.
    void arm(Fault fault, const Route& route, const QByteArray& wrongBody = {});

    // Authorised requests of other holders in flight beside the page's, as after a sign-in; each is
    // answered 401 when the held answers are released.
    void startBurst(int count);
    [[nodiscard]] bool burstFinished() const;

    // Whatever the process writes (log lines, standard output and error) from now until stopCapture().
    void startCapture();
    void stopCapture();
    // Captured lines that carry a secret.
    [[nodiscard]] QStringList leakedLines() const;
    [[nodiscard]] const QStringList& capturedLines() const { return m_lines; }

    // How often the session was ended and the captcha asked for.
    [[nodiscard]] int signOuts() const { return m_signOuts; }
    [[nodiscard]] int captchaRequests() const { return m_captchas; }
    QStringList toasts;
    // The toasts the application showed (error and success alike), in order.
    [[nodiscard]] QStringList shownToasts() const;
    // The platform's file dialogs and browser, as the application reaches them.
    [[nodiscard]] course_content_test::ScopedPlatformServices& platform() { return *m_platform; }

private:
    class StreamCapture;
    class ToastWatch;

    Fault m_fault;
    std::unique_ptr<testing_support::ScopedFakeClock> m_time;
    std::unique_ptr<testing_support::FakeGateway> m_gateway;
    std::unique_ptr<testing_support::FakeNavigator> m_navigator;
    std::unique_ptr<StreamCapture> m_streams;
    std::unique_ptr<ToastWatch> m_toastWatch;
    std::unique_ptr<course_content_test::ScopedPlatformServices> m_platform;
    QStringList m_lines;
    std::vector<QCoro::Task<zentrel_network::HttpReply>> m_burst;
    int m_signOuts = 0;
    int m_captchas = 0;
};

} // namespace faults
