/*
 * Builds the environment one row of the fault matrix runs in, and tears it down again. The
 * constructor wires the real token store, the service locator and the gateway client to the fake
 * gateway, the fake clock and the fake navigator. signIn() stores a token and waits for the loads
 * it starts to end. arm() then sets one route's answer for a Fault. startCapture() and
 * stopCapture() redirect Qt's message handler and the stdout and stderr descriptors through state
 * shared by file-level globals, and leakedLines() scans what they caught for the secrets. The
 * destructor removes the client before the fakes it talks to.
 */
#include "fault_rig.h"

#include "app_services/app_services.h"

#include "jwt_fixture.h"
#include "task_helpers.h"

#include "orvanta/configs/get_it.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/middleware/token_available.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_barbarian/barbarian.h"
#include "zentrel_barbarian/memory_settings_store.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_network/wire/json.h"
#include "zentrel_snakebar/toast_center.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace std::chrono_literals;
using app_services::AppServices;
using testing_support::FakeResponse;
using zentrel_authentication_token::AccessTokenModel;
using zentrel_authentication_token::ZentrelAuthenticationToken;
using zentrel_barbarian::Barbarian;
using zentrel_network::ApiBaseHelper;
namespace wire = zentrel_network::wire;

namespace faults {

namespace {

// Passed to ApiBaseHelper::initialize as the client id; nothing in the rig reads it.
constexpr auto kClientId = "5d3c2b1a-9e8f-4a7b-8c6d-0e1f2a3b4c5d";
// 10 * 1024 * 1024 + 1 = 10485761 bytes of padding, so a padded answer exceeds 10 MiB even when
// the good body is empty.
constexpr int kHugeAnswerBytes = 10 * 1024 * 1024 + 1;

// The body of both HTML faults, so a client that expects JSON gets markup with a 5xx status.
const QByteArray kHtmlPage = "<!DOCTYPE html><html><head><title>Bad Gateway</title></head>"
                             "<body><h1>The server is taking a break</h1><p>nginx</p></body></html>";

// The rig that captures now; a message handler has no context of its own.
FaultRig* g_capturing = nullptr;
// The handler that was installed before the capture; restored by stopCapture() and called after
// each captured message.
QtMessageHandler g_previousHandler = nullptr;
// Points at the capturing rig's m_lines while a capture runs, null otherwise.
QStringList* g_lines = nullptr;

// Records the message, then passes it on so the earlier handler still sees it.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_lines) {
        g_lines->append(message);
    }
    if (g_previousHandler) {
        g_previousHandler(type, context, message);
    }
}

// A value of another JSON type than `value`.
wire::Json otherType(const wire::Json& value) {
    if (value.is_object()) {
        return wire::Json::array({1, 2});
    }
    if (value.is_array()) {
        return wire::Json{{"unexpected", true}};
    }
    if (value.is_string()) {
        return 12345;
    }
    if (value.is_number()) {
        return "not a number";
    }
    if (value.is_boolean()) {
        // A boolean becomes the string "true", which reads the same but has the wrong JSON type.
        return "true";
    }
    return wire::Json::array(); // null
}

// `node` is a reference into `root`, so encoding `root` right after the swap gives the whole body
// with only this place changed. The node is restored before the recursion, so each body has
// exactly one wrong value. The root is at depth `depth`, and a node at depth 0 is replaced but not
// entered. With depth 4, {"data":{"items":[{"id":1}]}} gives five bodies: "/", "/data",
// "/data/items", "/data/items/0" and "/data/items/0/id".
void collectWrongTypes(const wire::Json& root, wire::Json& node, const QString& path, int depth,
                       QList<WrongTypeBody>& out) {
    const wire::Json original = node;
    node = otherType(original);
    // The root's path is empty, so it is named "/".
    out.append({path.isEmpty() ? QStringLiteral("/") : path, wire::encode(root)});
    node = original;
    if (depth == 0) {
        return;
    }
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            collectWrongTypes(root, it.value(), path + QLatin1Char('/') + QString::fromStdString(it.key()),
                              depth - 1, out);
        }
    } else if (node.is_array() && !node.empty()) {
        // Only the first element of an array is descended into, and it is named by index 0.
        collectWrongTypes(root, node.front(), path + QStringLiteral("/0"), depth - 1, out);
    }
}

// Each burst request gets its own query, so the gateway holds a separate route per index and
// counts it apart.
QByteArray burstTarget(int index) {
    return "/orvanta/api/Parallel/Load?n=" + QByteArray::number(index);
}

} // namespace

// Standard output and standard error to a temporary file each while the capture runs.
class FaultRig::StreamCapture {
public:
    // Flushes first so text buffered before the capture is not written into the files. For each
    // stream it saves a duplicate of the original descriptor and points the descriptor at a fresh
    // temporary file.
    StreamCapture() {
        std::fflush(stdout);
        std::fflush(stderr);
        for (int i = 0; i < 2; ++i) {
            m_files[i].open();
            m_saved[i] = ::dup(kStreams[i]);
            ::dup2(m_files[i].handle(), kStreams[i]);
        }
    }
    ~StreamCapture() { restore(); }

    // Restores the streams first, which flushes stdio into the files, then reads each file from
    // its start. Empty pieces are dropped. All stdout lines come before all stderr lines, so the
    // order between the two streams is lost.
    QStringList lines() {
        restore();
        QStringList out;
        for (auto& file : m_files) {
            file.seek(0);
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty()) {
                    out.append(QString::fromUtf8(line));
                }
            }
        }
        return out;
    }

private:
    // A saved descriptor of -1 marks a stream as already restored, so the call in the destructor
    // after lines() does nothing.
    void restore() {
        std::fflush(stdout);
        std::fflush(stderr);
        for (int i = 0; i < 2; ++i) {
            if (m_saved[i] >= 0) {
                ::dup2(m_saved[i], kStreams[i]);
                ::close(m_saved[i]);
                m_saved[i] = -1;
            }
        }
    }

    // Index 0 is stdout and index 1 is stderr in all three arrays.
    static constexpr int kStreams[2] = {STDOUT_FILENO, STDERR_FILENO};
    QTemporaryFile m_files[2];
    int m_saved[2] = {-1, -1};
};

// A window that is never shown holds the toast overlay, so the application's toasts are kept as they are on
// screen, and each is noted as it comes.
class FaultRig::ToastWatch {
public:
    // The overlay sits in the content item of a window that is never shown, and is attached to the
    // toast center. The model row inserts are recorded with the overlay as the connection's
    // context, so the lambda stops firing once the overlay is destroyed. first..last is inclusive,
    // so a single insert has first == last.
    ToastWatch() {
        m_overlay.setParentItem(m_window.contentItem());
        auto& center = AppServices::instance().toasts();
        center.attachOverlay(&m_overlay);
        QObject::connect(
            &center, &QAbstractItemModel::rowsInserted, &m_overlay,
            [this, &center](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row) {
                    shown << center.data(center.index(row), zentrel_snakebar::ToastCenter::MessageRole)
                                 .toString();
                }
            });
    }
    // Detaches from the toast center before the overlay and window members are destroyed.
    ~ToastWatch() { AppServices::instance().toasts().detachOverlay(&m_overlay); }

    QStringList shown;

private:
    QQuickWindow m_window;
    QQuickItem m_overlay;
};

// The mobile number matches the token's phone_number claim, so a leaked claims part and a leaked
// number are both caught.
const Secrets FaultRig::secrets{
    testing_support::jwtWithClaims(R"({"sub":"7310","given_name":"زهرا","family_name":"احمدی",)"
                                   R"("phone_number":"09127654321","jti":"9f4c1e7a52"})"),
    QStringLiteral("09127654321"), QStringLiteral("418203")};

QString faultName(Fault fault) {
    switch (fault) {
    case Fault::TimeOut:
        return QStringLiteral("time-out");
    case Fault::ResetMidBody:
        return QStringLiteral("reset mid-body");
    case Fault::TruncatedBody:
        return QStringLiteral("truncated body");
    case Fault::Html500:
        return QStringLiteral("500 html");
    case Fault::Html502:
        return QStringLiteral("502 html");
    case Fault::WrongType:
        return QStringLiteral("wrong type");
    case Fault::UnauthorisedBurst:
        return QStringLiteral("401 burst");
    case Fault::CaptchaOverDialog:
        return QStringLiteral("499 over a dialog");
    case Fault::HugeAnswer:
        return QStringLiteral("10 MB answer");
    case Fault::StalledUpload:
        return QStringLiteral("stalled upload");
    case Fault::StalledDownload:
        return QStringLiteral("stalled download");
    case Fault::EndlessAnswer:
        return QStringLiteral("endless answer");
    case Fault::TricklingAnswer:
        return QStringLiteral("trickling answer");
    case Fault::RefusedMidRequest:
        return QStringLiteral("401 mid-request");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// Lists all 14 enumerators in declaration order.
QList<Fault> allFaults() {
    return {Fault::TimeOut,           Fault::ResetMidBody,      Fault::TruncatedBody,
            Fault::Html500,           Fault::Html502,           Fault::WrongType,
            Fault::UnauthorisedBurst, Fault::CaptchaOverDialog, Fault::HugeAnswer,
            Fault::StalledUpload,     Fault::StalledDownload,   Fault::EndlessAnswer,
            Fault::TricklingAnswer,   Fault::RefusedMidRequest};
}

// In these four cases the connection stays open without a finished answer, so only advancing the
// fake clock ends the load.
bool endsByTime(Fault fault) {
    return fault == Fault::TimeOut || fault == Fault::StalledUpload || fault == Fault::StalledDownload ||
           fault == Fault::TricklingAnswer;
}

QList<WrongTypeBody> wrongTypeBodies(const QByteArray& goodBody, int depth) {
    wire::Json root = wire::decode(goodBody);
    QList<WrongTypeBody> out;
    collectWrongTypes(root, root, QString(), depth, out);
    return out;
}

// m_streams stays null until startCapture(). The store opener hands out a new in-memory store on
// each open, so no token outlives the rig. The sign-out callback counts before it delegates, so
// signOuts() counts every session end. The locator's reset is run to completion before it is
// re-initialised, so no holder of an earlier rig survives. The final processEvents() lets queued
// start-up work run before the test continues.
FaultRig::FaultRig(Fault fault)
    : m_fault(fault)
    , m_time(std::make_unique<testing_support::ScopedFakeClock>())
    , m_gateway(std::make_unique<testing_support::FakeGateway>())
    , m_navigator(std::make_unique<testing_support::FakeNavigator>())
    , m_toastWatch(std::make_unique<ToastWatch>())
    , m_platform(std::make_unique<course_content_test::ScopedPlatformServices>()) {
    // As the start-up wires them: the token store on its storage, the locator, and the gateway client
    // with the session callbacks.
    AppServices& services = AppServices::instance();
    Barbarian::setStoreOpener([]() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> {
        co_return std::make_shared<zentrel_barbarian::MemorySettingsStore>();
    });
    services.typeRegistry().registerPending<ZentrelAuthenticationToken>(
        ZentrelAuthenticationToken::createInstance(orvanta::configs::onTokenChecked,
                                                   [this]() -> QCoro::Task<> {
                                                       ++m_signOuts;
                                                       return orvanta::configs::onTokenRemoved();
                                                   }));
    auto reset = orvanta::configs::getIt().reset();
    testing_support::finish(reset);
    orvanta::configs::initializeGetIt();
    services.setCaptchaDialogOpener([this] { ++m_captchas; });
    ApiBaseHelper::initialize(m_gateway->baseUrl(), orvanta::configs::onCaptchaRequired,
                              orvanta::configs::onCustomBehavior, QString::fromLatin1(kClientId),
                              {[] { return orvanta::middleware::storedTokenAvailable(); },
                               orvanta::configs::storedAccessToken, orvanta::configs::removeStoredToken,
                               orvanta::configs::removeStoredTokenIfCurrent},
                              services.typeRegistry());
    QCoreApplication::processEvents();
}

// Stops any capture this rig still runs, then drops the burst tasks and the captcha opener, whose
// lambda captures this. The registry is cleared and deferred deletions are flushed, so objects
// released with deleteLater() are gone before the gateway, the navigator and the clock they may
// still use. The clock goes last.
FaultRig::~FaultRig() {
    stopCapture();
    m_burst.clear();
    AppServices::instance().setCaptchaDialogOpener(nullptr);
    // The client goes first: whoever still waits on it resumes with its failure and ends.
    AppServices::instance().typeRegistry().clear();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_platform.reset();
    m_toastWatch.reset();
    m_gateway.reset();
    m_navigator.reset();
    m_time.reset();
}

std::shared_ptr<ApiBaseHelper> FaultRig::client() const {
    return AppServices::instance().typeRegistry().get<ApiBaseHelper>();
}

// The token is stored as valid for 3600 s. The first wait needs at least one new request and an
// idle gateway within 5000 ms. The loop then repeats a 20 ms pause and an idle wait until the
// count stops changing: with a count of 3 it sets seen to 3, and if the count is still 3
// afterwards it stops, while 4 means another round. The navigator's calls are cleared so that
// later checks see only the page's calls. The result is false if either wait failed.
bool FaultRig::signIn() {
    AccessTokenModel model;
    model.accessToken = secrets.accessToken;
    model.expiresIn = 3600;
    model.tokenType = QStringLiteral("Bearer");
    const int before = m_gateway->requestCount();
    AppServices::instance().typeRegistry().get<ZentrelAuthenticationToken>()->saveToken(model);
    // The sign-in starts the loads of the long-lived holders; they end (no route answers them) before the
    // page under test sends anything: once the gateway is idle and no further request comes in a moment.
    bool settled =
        QTest::qWaitFor([&] { return m_gateway->requestCount() > before && m_gateway->isIdle(); }, 5000);
    for (int seen = -1; settled && seen != m_gateway->requestCount();) {
        seen = m_gateway->requestCount();
        QTest::qWait(20);
        settled = m_gateway->waitUntilIdle();
    }
    QCoreApplication::processEvents();
    m_navigator->calls.clear();
    return settled;
}

QStringList FaultRig::shownToasts() const {
    return m_toastWatch->shown;
}

bool FaultRig::signedIn() const {
    return orvanta::middleware::storedTokenAvailable();
}

void FaultRig::answerWell(const Route& route) {
    m_gateway->on(route.method, route.target, FakeResponse::json(200, route.goodBody));
}

// TimeOut holds a good answer, and nothing in the rig lets it go. The HugeAnswer padding is spaces
// after the JSON, so the body stays valid JSON. CaptchaOverDialog marks a dialog as open so the
// test can check that nothing closes it. TricklingAnswer sends 64 KiB every 50 ms with no byte
// limit (-1), while EndlessAnswer uses the stream defaults. RefusedMidRequest answers 401 once 256
// KiB of the request has been read.
void FaultRig::arm(Fault fault, const Route& route, const QByteArray& wrongBody) {
    FakeResponse response;
    switch (fault) {
    case Fault::TimeOut:
        response = FakeResponse::json(200, route.goodBody);
        response.hold = true;
        break;
    case Fault::ResetMidBody:
        response = FakeResponse::resetMidBody(200, route.goodBody);
        break;
    case Fault::TruncatedBody:
        response = FakeResponse::truncated(200, route.goodBody);
        break;
    case Fault::Html500:
        response = FakeResponse::text(500, kHtmlPage, "text/html; charset=utf-8");
        break;
    case Fault::Html502:
        response = FakeResponse::text(502, kHtmlPage, "text/html");
        break;
    case Fault::WrongType:
        response = FakeResponse::json(200, wrongBody);
        break;
    case Fault::UnauthorisedBurst:
        response = FakeResponse::json(401, R"({"message":null})");
        response.hold = true;
        break;
    case Fault::CaptchaOverDialog:
        response = FakeResponse::json(499, "{}");
        m_navigator->dialogOpen = true;
        break;
    case Fault::HugeAnswer: {
        QByteArray body = route.goodBody;
        body.append(QByteArray(kHugeAnswerBytes, ' '));
        response = FakeResponse::json(200, body);
        break;
    }
    case Fault::StalledUpload:
        response = FakeResponse::stalledRequest();
        break;
    case Fault::StalledDownload:
        response = FakeResponse::stallMidBody(200, route.goodBody);
        break;
    case Fault::EndlessAnswer:
        response = FakeResponse::streamed(200, route.goodBody, {});
        break;
    case Fault::TricklingAnswer:
        response = FakeResponse::streamed(200, route.goodBody,
                                          {.bytes = -1, .pieceBytes = 64 * 1024, .interval = 50ms});
        break;
    case Fault::RefusedMidRequest:
        response = FakeResponse::json(401, R"({"message":null})");
        response.answerAfterRequestBytes = 256 * 1024;
        break;
    }
    m_gateway->on(route.method, route.target, response);
}

// Each route is registered before its request goes out, so no burst request meets an unrouted
// target. The tasks are kept in m_burst so they stay alive until they finish or the rig ends.
void FaultRig::startBurst(int count) {
    auto unauthorised = FakeResponse::json(401, "{}");
    unauthorised.hold = true;
    for (int i = 0; i < count; ++i) {
        m_gateway->on("GET", burstTarget(i), unauthorised);
        m_burst.push_back(client()->get(QString::fromLatin1(burstTarget(i)), true));
    }
}

// True when no burst was started, since all_of over an empty range is true.
bool FaultRig::burstFinished() const {
    return std::all_of(m_burst.begin(), m_burst.end(), [](const auto& task) { return task.isReady(); });
}

// Stops a running capture first. Otherwise a second call would save captureMessage as the previous
// handler, and the message handler would call itself without end.
void FaultRig::startCapture() {
    stopCapture();
    m_lines.clear();
    m_streams = std::make_unique<StreamCapture>();
    g_capturing = this;
    g_lines = &m_lines;
    g_previousHandler = qInstallMessageHandler(captureMessage);
}

// Only the rig that is capturing acts, so the destructor's call is harmless otherwise. Log lines
// come first in m_lines, followed by the stdout and stderr lines.
void FaultRig::stopCapture() {
    if (g_capturing != this) {
        return;
    }
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    g_lines = nullptr;
    g_capturing = nullptr;
    m_lines += m_streams->lines();
    m_streams.reset();
}

// Matching is by substring over each whole line. A line that holds several secrets is listed once.
QStringList FaultRig::leakedLines() const {
    // The token whole, and its claims part alone, which carries what is unique to it (the test tokens all
    // share a header and a signature).
    const QString claims = secrets.accessToken.section(QLatin1Char('.'), 1, 1);
    QStringList leaked;
    for (const QString& line : m_lines) {
        if (line.contains(secrets.accessToken) || line.contains(claims) ||
            line.contains(secrets.mobileNumber) || line.contains(secrets.oneTimeCode)) {
            leaked.append(line);
        }
    }
    return leaked;
}

} // namespace faults
