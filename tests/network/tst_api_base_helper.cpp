// The gateway client against the fake gateway over loopback: headers, the status mapping with its side
// effects, the time limits on the fake clock, transport failures, and what the client never does
// (send twice, follow a redirect, keep a cookie, leak a token).

#include "fake_clock.h"
#include "fake_gateway.h"

#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/transport_failure.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_network/wire/json.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace wire = zentrel_network::wire;
using namespace zentrel_network;

using namespace std::chrono_literals;
using testing_support::FakeGateway;
using testing_support::FakeResponse;

namespace {

// Drives one ApiBaseHelper at a time against a FakeGateway on loopback and checks what each
// request ends as, what side effects it fires and what the gateway actually received. Harness
// builds the client with callbacks that bump counters and append to one ordered event list.
// capture awaits a request's task and writes its result into a shared Outcome, and finishes()
// spins the event loop until that Outcome completes. Each test registers canned answers with
// gateway.on before starting requests, then moves the fake clock by exact steps.
// requestsAfterSentinel sends one trailing request through the same client, which shows that no
// re-send or delayed side effect came before it.
const QString kClientId = QStringLiteral("5b0f7c8e-3a41-4c1e-9a55-0c2f6d7e8a90");
// Fixed bearer token; several tests assert that it never appears in exception text or in logged
// messages.
const QString kToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXRva2Vu.c2ln");
// Body for every post and put the harness sends; headers() compares it byte for byte with what the
// gateway read.
const QByteArray kJsonBody = R"({"id":"12","token":""})";
// Upload content that mixes text, CRLF lines resembling a multipart delimiter, and NUL and control
// bytes, so the part body can be checked as surviving unchanged.
constexpr char kFileText[] = "%PDF-1.4\r\n--not-a-boundary\r\n\x00\x01\x02";
// sizeof counts the literal's terminating NUL, so subtracting one drops only that byte. The
// explicit length keeps the embedded NUL bytes, which a constructor reading a C string would stop
// at.
const QByteArray kFileBytes = QByteArray(kFileText, sizeof kFileText - 1);

// How one request ended, as seen by its caller.
struct Outcome {
    // Incremented once each time capture finishes for this request; tests compare it with 1 to
    // prove the caller heard exactly once, even after late answers or timers.
    int completions = 0;
    QString kind; // "reply" or the exception's class
    // The exception's what() text, left empty for a reply; tests check that it leaks neither the
    // token, nor the path, nor the answer body.
    QString what;
    // Set only when the awaited task returned normally; transport() asserts it stays empty on
    // every failure.
    std::optional<zentrel_network::HttpReply> reply;
    // Filled only for the HttpExceptionAdvanced family, from its localised-or-server message,
    // before the concrete class is worked out.
    std::optional<QString> persianMessage;
};

// Rethrows the stored exception so that ordinary catch clauses sort it by type, and returns the
// name tests compare against. It also fills out.what, and persianMessage for the HTTP family.
QString kindOf(std::exception_ptr failure, Outcome& out) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpExceptionAdvanced& error) {
        out.what = QString::fromUtf8(error.what());
        out.persianMessage = error.toPersianMessageOrServerMessage();
        // The casts are tried in this order and the first match wins, so if one of these classes
        // derived from another listed later, the earlier name would be reported.
        if (dynamic_cast<const NoInternetConnectionException*>(&error)) {
            return "NoInternetConnectionException";
        }
        if (dynamic_cast<const TimeOutException*>(&error)) {
            return "TimeOutException";
        }
        if (dynamic_cast<const DeveloperUnknownException*>(&error)) {
            return "DeveloperUnknownException";
        }
        if (dynamic_cast<const RedirectionException*>(&error)) {
            return "RedirectionException";
        }
        if (dynamic_cast<const UnauthorisedException*>(&error)) {
            return "UnauthorisedException";
        }
        if (dynamic_cast<const ClientErrorException*>(&error)) {
            return "ClientErrorException";
        }
        if (dynamic_cast<const ServerErrorException*>(&error)) {
            return "ServerErrorException";
        }
        // Any other member of the HTTP family not named above is reported under the base class
        // name.
        return "HttpExceptionAdvanced";
    } catch (const SpatialBehaviorException& error) {
        out.what = QString::fromUtf8(error.what());
        return "SpatialBehaviorException";
    } catch (const wire::DecodeError& error) {
        out.what = QString::fromUtf8(error.what());
        return "DecodeError";
    } catch (const TransportFailure& error) {
        out.what = QString::fromUtf8(error.what());
        return "TransportFailure";
    } catch (const std::logic_error& error) {
        out.what = QString::fromUtf8(error.what());
        return "logic_error";
    } catch (const std::exception& error) {
        out.what = QString::fromUtf8(error.what());
        return "exception";
    }
}

// Awaits one request and records how it ended. completions and the event are written only after
// kind is set, so a waiter that sees completions above zero also sees the final kind and what. The
// Outcome is shared so that it outlives whichever of the test or the coroutine finishes last.
// events is a raw pointer, so the list it names must live until the request ends.
QCoro::Task<> capture(QCoro::Task<zentrel_network::HttpReply> task, std::shared_ptr<Outcome> out,
                      QStringList* events) {
    try {
        out->reply = co_await std::move(task);
        out->kind = QStringLiteral("reply");
    } catch (...) {
        // kindOf is called inside the catch block, where std::current_exception still holds the
        // thrown object.
        out->kind = kindOf(std::current_exception(), *out);
    }
    ++out->completions;
    // The outcome goes onto the same list as signOut, captcha and customBehaviour events, so tests
    // can check that side effects came before the caller heard.
    events->append(out->kind);
}

// The headers the transport itself adds to every request; the rest are the client's own.
bool isTransportHeader(const QByteArray& name) {
    // Built once on first call and reused for every header checked.
    static const QList<QByteArray> names = {
        "Host", "Content-Length", "Connection", "Accept-Encoding", "Accept-Language", "User-Agent"};
    for (const QByteArray& known : names) {
        if (known.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// One client against one fake gateway, with a fake clock and counters for every callback.
struct Harness {
    // Members are destroyed in reverse order of declaration, so helper goes first and the gateway
    // and clock outlive the client during teardown.
    testing_support::ScopedFakeClock time;
    FakeGateway gateway;
    // What the token source reports as the signed-in token; removeToken clears it, so tests can
    // read a sign-out from has_value().
    std::optional<QString> storedToken;
    // When set, isTokenAvailable says yes while accessToken still returns nullopt, which is the
    // state unreadableToken exercises.
    bool tokenUnreadable = false;
    int signOuts = 0;
    int captchas = 0;
    int customBehaviours = 0;
    // Ordered record of side effects and of each request's outcome; capture appends the outcome
    // after any side effect the client fired first.
    QStringList events;
    // Held by pointer so that a test can swap in a differently configured client (transport's
    // https row) or destroy it mid-exchange (closedClientReachesNoCaller).
    std::unique_ptr<zentrel_network::ApiBaseHelper> helper;

    // With no baseUrl the client points at this harness's own gateway. An explicit value, even an
    // empty or foreign one, is passed through unchanged.
    explicit Harness(std::optional<QString> baseUrl = std::nullopt) {
        ApiBaseHelper::TokenSource tokens;
        // The lambdas capture this, so the Harness must stay where it was built for as long as the
        // client can call them.
        tokens.isTokenAvailable = [this] {
            return storedToken.has_value() || tokenUnreadable;
        };
        tokens.accessToken = [this] {
            return storedToken;
        };
        // A sign-out both counts and clears the stored token, so later requests in the same test
        // go out without one.
        tokens.removeToken = [this] {
            ++signOuts;
            storedToken.reset();
            events << QStringLiteral("signOut");
        };
        // The fourth TokenSource callback, which signOutNamesTheTokenItWasSentWith relies on,
        // stays default-constructed here.
        helper = std::make_unique<zentrel_network::ApiBaseHelper>(
            baseUrl.value_or(gateway.baseUrl()),
            [this] {
                ++captchas;
                events << QStringLiteral("captcha");
            },
            [this](const CustomBehaviorModel&) {
                ++customBehaviours;
                events << QStringLiteral("customBehaviour");
            },
            kClientId, tokens);
    }

    // Starts the request and returns its Outcome right away; the caller polls it with finishes()
    // or checks completions after moving the clock.
    std::shared_ptr<Outcome> start(QCoro::Task<zentrel_network::HttpReply> task) {
        auto out = std::make_shared<Outcome>();
        capture(std::move(task), out, &events);
        return out;
    }

    // put is always sent authorised and upload takes no flag, so the authorised argument matters
    // only for get and post. Any operation name other than the first three becomes an upload of
    // kFileBytes.
    std::shared_ptr<Outcome> request(const QString& operation, const QString& path, bool authorised = true) {
        if (operation == QLatin1String("get")) {
            return start(helper->get(path, authorised));
        }
        if (operation == QLatin1String("post")) {
            return start(helper->post(path, kJsonBody, authorised));
        }
        if (operation == QLatin1String("put")) {
            return start(helper->put(path, kJsonBody));
        }
        return start(helper->upload(path, kFileBytes, QStringLiteral("homework.pdf")));
    }
};

// upload falls through to POST, the method the gateway must be told to expect for it.
QByteArray methodOf(const QString& operation) {
    if (operation == QLatin1String("get")) {
        return "GET";
    }
    return operation == QLatin1String("put") ? "PUT" : "POST";
}

// Waits in real time while the event loop runs, not on the fake clock; a timeout returns false
// rather than failing the test.
bool finishes(const std::shared_ptr<Outcome>& out, int withinMs = 10000) {
    return QTest::qWaitFor([&] { return out->completions > 0; }, withinMs);
}

const QByteArray kSentinel = "/sentinel";

// Waits until the gateway has sent everything it had to send, then sends one more request through the
// same client and waits for its answer, so whatever the client still had to send or to hear from the
// earlier exchanges has had its turn. The number of requests the gateway read besides the sentinel; -1
// when the sentinel itself does not come through.
int requestsAfterSentinel(Harness& h) {
    // Returns -1 if the gateway still has work pending, so a busy gateway is never mistaken for a
    // quiet one.
    if (!h.gateway.waitUntilIdle()) {
        return -1;
    }
    h.gateway.on("GET", kSentinel, FakeResponse::json(200, "{}"));
    // The sentinel's outcome goes to a list of its own, so tests that compare h.events afterwards
    // see only their own events.
    QStringList sentinelEvents;
    auto out = std::make_shared<Outcome>();
    capture(h.helper->get(QString::fromLatin1(kSentinel)), out, &sentinelEvents);
    if (!finishes(out) || out->kind != QLatin1String("reply")) {
        return -1;
    }
    int others = 0;
    // Everything the gateway ever read, apart from the sentinel, is counted. For example, statuses
    // expects 1: its single request and no repeat.
    for (const auto& request : h.gateway.requests()) {
        others += request.target == kSentinel ? 0 : 1;
    }
    return others;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner once per row that the
// partner adds.
class TestApiBaseHelper : public QObject {
    Q_OBJECT
private slots:
    void headers_data();
    void headers();
    void statuses_data();
    void statuses();
    void lateAnswers_data();
    void lateAnswers();
    void signOutNamesTheTokenItWasSentWith();
    void uploadWaitsPastTheCap();
    void uploadEndsAfterInactivity_data();
    void uploadEndsAfterInactivity();
    void uploadRefusedPartWay_data();
    void uploadRefusedPartWay();
    void answerSizeCap_data();
    void answerSizeCap();
    void exchangeLifetime_data();
    void exchangeLifetime();
    void defaultCapIsThirtySeconds_data();
    void defaultCapIsThirtySeconds();
    void answerInTimeIsNotCutOff();
    void parallelRequestsKeepTheirOwnReplies();
    void transport_data();
    void transport();
    void neverSentTwice_data();
    void neverSentTwice();
    void noCookieIsKept();
    void uploadBody_data();
    void uploadBody();
    void setUpFaults_data();
    void setUpFaults();
    void unreadableToken_data();
    void unreadableToken();
    void nothingLogged();
    void closedClientReachesNoCaller();
    void registersOnce();
};

// Each row gives the client's own headers in the order they must arrive, after transport headers
// are filtered out.
void TestApiBaseHelper::headers_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<bool>("tokenStored");
    QTest::addColumn<QStringList>("expected");

    const QString id = "x-clientid: " + kClientId;
    const QString device = QStringLiteral("x-device: pwa");
    const QString bearer = "Authorization: Bearer " + kToken;
    const QString json = QStringLiteral("Content-Type: application/json");
    const QString jsonBody = QStringLiteral("Content-Type: application/json; charset=utf-8");
    // The boundary is chosen per request, so headers() rewrites it to this fixed text before
    // comparing. The lowercase t in Content-type is what the client must send.
    const QString multipart = QStringLiteral("Content-type: multipart/form-data; boundary=<boundary>");

    // clang-format off
    QTest::newRow("get, unauthorised, no token") << "get" << false << false << QStringList{json, id, device};
    // Unauthorised requests carry no Authorization header at all, even when a token is stored.
    QTest::newRow("get, unauthorised, token") << "get" << false << true << QStringList{json, id, device};
    // An authorised request without a token still sends Authorization, with an empty value.
    QTest::newRow("get, authorised, no token")
        << "get" << true << false << QStringList{json, "Authorization: ", id, device};
    QTest::newRow("get, authorised, token") << "get" << true << true << QStringList{json, bearer, id, device};
    QTest::newRow("post, unauthorised, no token") << "post" << false << false << QStringList{jsonBody, id, device};
    QTest::newRow("post, unauthorised, token") << "post" << false << true << QStringList{jsonBody, id, device};
    QTest::newRow("post, authorised, no token")
        << "post" << true << false << QStringList{jsonBody, "Authorization: ", id, device};
    QTest::newRow("post, authorised, token") << "post" << true << true << QStringList{jsonBody, bearer, id, device};
    // put always counts as authorised, so the authorised column is fixed at true here.
    QTest::newRow("put, no token") << "put" << true << false << QStringList{jsonBody, "Authorization: ", id, device};
    QTest::newRow("put, token") << "put" << true << true << QStringList{jsonBody, bearer, id, device};
    // An upload sends its headers in a different order from json requests, and sends Authorization
    // last.
    QTest::newRow("upload, no token")
        << "upload" << true << false << QStringList{id, device, multipart, "Authorization: "};
    QTest::newRow("upload, token") << "upload" << true << true << QStringList{id, device, multipart, bearer};
    // clang-format on
}

// Sends one request and compares, in order, every header the gateway recorded that the transport
// did not add itself.
void TestApiBaseHelper::headers() {
    QFETCH(QString, operation);
    QFETCH(bool, authorised);
    QFETCH(bool, tokenStored);
    QFETCH(QStringList, expected);

    Harness h;
    if (tokenStored) {
        h.storedToken = kToken;
    }
    h.gateway.on(methodOf(operation), "/orvanta/api/Basket/Wallet", FakeResponse::json(200, "{}"));
    const auto out = h.request(operation, "/orvanta/api/Basket/Wallet", authorised);
    QVERIFY(finishes(out));
    QCOMPARE(out->kind, QStringLiteral("reply"));
    // Exactly one request reached the gateway, so the recorded headers belong to this exchange
    // alone.
    QCOMPARE(h.gateway.requestCount(), 1);

    const testing_support::RecordedRequest& seen = h.gateway.requests().at(0);
    QCOMPARE(seen.method, methodOf(operation));
    QCOMPARE(seen.target, QByteArray("/orvanta/api/Basket/Wallet"));
    QStringList own;
    // Iterates the headers in the order they arrived, because the expected list is ordered.
    for (const auto& [name, value] : seen.headers) {
        if (isTransportHeader(name)) {
            continue;
        }
        QByteArray shown = value;
        // The name is compared case-sensitively here, so the check also pins the exact spelling
        // the client sends.
        if (name == "Content-type" && value.startsWith("multipart/form-data; boundary=")) {
            // parts is filled only when the gateway split the body on the boundary named in the
            // header.
            QVERIFY(seen.parts.has_value()); // the boundary named is the one the body uses
            shown = "multipart/form-data; boundary=<boundary>";
        }
        own << QString::fromUtf8(name + ": " + shown);
    }
    QCOMPARE(own, expected);
    // Only json requests carry kJsonBody; an upload's body is checked in uploadBody.
    if (operation == QLatin1String("post") || operation == QLatin1String("put")) {
        QCOMPARE(seen.body, kJsonBody);
    }
}

// Rows 4011 to 4013 are turned by statuses() into a 401 that carries a Bearer, Basic or Negotiate
// WWW-Authenticate challenge. The last three columns give the expected count of each side effect.
void TestApiBaseHelper::statuses_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("signOuts");
    QTest::addColumn<int>("captchas");
    QTest::addColumn<int>("customBehaviours");

    const QByteArray json = "application/json; charset=utf-8";
    // A well-formed 498 payload. Sent with status 498 or 900, it must yield
    // SpatialBehaviorException and exactly one customBehaviour call.
    const QByteArray custom = R"({"data":[{"key":"k","value":"v"}],"httpStatusCode":498,"message":"m"})";
    // clang-format off
    QTest::newRow("200 junk body") << 200 << QByteArray("text/plain") << QByteArray("not json at all")
                                   << "reply" << 0 << 0 << 0;
    QTest::newRow("204") << 204 << QByteArray() << QByteArray() << "reply" << 0 << 0 << 0;
    QTest::newRow("302 with Location") << 302 << json << QByteArray("{}") << "RedirectionException" << 0 << 0 << 0;
    QTest::newRow("401") << 401 << json << QByteArray("{}") << "UnauthorisedException" << 1 << 0 << 0;
    QTest::newRow("401 with a Bearer challenge")
        << 4011 << json << QByteArray("{}") << "UnauthorisedException" << 1 << 0 << 0;
    QTest::newRow("401 with a Basic challenge")
        << 4012 << json << QByteArray("{}") << "UnauthorisedException" << 1 << 0 << 0;
    QTest::newRow("401 with a Negotiate challenge")
        << 4013 << json << QByteArray("{}") << "UnauthorisedException" << 1 << 0 << 0;
    // 403 maps to the same class as 401 but does not sign out.
    QTest::newRow("403") << 403 << json << QByteArray("{}") << "UnauthorisedException" << 0 << 0 << 0;
    QTest::newRow("400") << 400 << json << QByteArray(R"({"message":"x"})") << "ClientErrorException" << 0 << 0 << 0;
    // 499 opens the captcha once and still fails as a client error.
    QTest::newRow("499") << 499 << json << QByteArray("{}") << "ClientErrorException" << 0 << 1 << 0;
    QTest::newRow("498 object") << 498 << json << custom << "SpatialBehaviorException" << 0 << 0 << 1;
    // A 498 body that is JSON but not the expected object, or that has a field of the wrong type,
    // fires no custom behaviour.
    QTest::newRow("498 array") << 498 << json << QByteArray("[]") << "DeveloperUnknownException" << 0 << 0 << 0;
    QTest::newRow("498 wrongly typed field")
        << 498 << json << QByteArray(R"({"message":5})") << "DeveloperUnknownException" << 0 << 0 << 0;
    QTest::newRow("498 not JSON") << 498 << QByteArray("text/html") << QByteArray("<html>busy</html>")
                                  << "DecodeError" << 0 << 0 << 0;
    QTest::newRow("500") << 500 << json << QByteArray("{}") << "ServerErrorException" << 0 << 0 << 0;
    QTest::newRow("503 HTML") << 503 << QByteArray("text/html") << QByteArray("<html><b>down</b></html>")
                              << "ServerErrorException" << 0 << 0 << 0;
    // Here the content type is empty, yet the body is still read as the custom payload.
    QTest::newRow("900") << 900 << QByteArray() << custom << "SpatialBehaviorException" << 0 << 0 << 1;
    // Statuses outside the shown ranges, both low and high, are expected to end as
    // ServerErrorException.
    QTest::newRow("150") << 150 << json << QByteArray("{}") << "ServerErrorException" << 0 << 0 << 0;
    QTest::newRow("600") << 600 << json << QByteArray("{}") << "ServerErrorException" << 0 << 0 << 0;
    // clang-format on
}

// Answers one authorised GET with the row's status and checks the result class, each side effect
// counter, event order, text leaks, and that nothing was repeated or followed.
void TestApiBaseHelper::statuses() {
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QFETCH(int, signOuts);
    QFETCH(int, captchas);
    QFETCH(int, customBehaviours);

    Harness h;
    h.storedToken = kToken;
    QByteArray challenge;
    // Worked case: 4012 gives index 4012 - 4011 = 1, which picks Basic realm="gateway", and status
    // becomes 401 before the answer is built.
    if (status > 4010 && status < 4020) {
        challenge = QList<QByteArray>{"Bearer", "Basic realm=\"gateway\"", "Negotiate"}.at(status - 4011);
        status = 401;
    }
    FakeResponse response = FakeResponse::text(status, body, contentType);
    if (!challenge.isEmpty()) {
        // This assignment replaces any headers that FakeResponse::text put there.
        response.headers = {{"WWW-Authenticate", challenge}};
    }
    // The Location target is registered so that a client which followed the redirect would reach
    // it and raise requestCount to 2.
    if (status == 302) {
        response.headers = {{"Location", "/elsewhere"}};
        h.gateway.on("GET", "/elsewhere", FakeResponse::json(200, "{}"));
    }
    h.gateway.on("GET", "/People/api/People/GetById?peopleId=7", response);
    const auto out = h.start(h.helper->get(QStringLiteral("/People/api/People/GetById?peopleId=7"), true));
    QVERIFY(finishes(out));

    QCOMPARE(out->kind, expected);
    QCOMPARE(h.signOuts, signOuts);
    QCOMPARE(h.captchas, captchas);
    QCOMPARE(h.customBehaviours, customBehaviours);
    QCOMPARE(h.gateway.requestCount(), 1); // never repeated, never redirected
    if (expected == QLatin1String("reply")) {
        QCOMPARE(out->reply->status, status);
        QCOMPARE(out->reply->body, body);
    }
    // Side effects come first, then the caller hears of the failure.
    if (signOuts + captchas + customBehaviours > 0) {
        QCOMPARE(h.events.size(), 2);
        QCOMPARE(h.events.last(), expected);
    }
    // Neither the token nor the raw answer body may appear in the exception text.
    QVERIFY(!out->what.contains(kToken));
    if (!body.isEmpty()) {
        QVERIFY(!out->what.contains(QString::fromUtf8(body)));
    }
    // The sentinel sees only the one request, so no repeat or follow-up turned up later.
    QCOMPARE(requestsAfterSentinel(h), 1); // nothing else arrives later
    QCOMPARE(out->completions, 1);
    // The total also shows that nothing new was appended while the sentinel ran.
    QCOMPARE(h.events.size(), signOuts + captchas + customBehaviours + 1);
}

// An empty effect means the late answer must add no event after the time-out.
void TestApiBaseHelper::lateAnswers_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("effect");
    QTest::newRow("401 after the cap") << 401 << "signOut";
    QTest::newRow("499 after the cap") << 499 << "captcha";
    QTest::newRow("498 after the cap") << 498 << "";
    QTest::newRow("200 after the cap") << 200 << "";
}

// The caller gets TimeOutException once at the cap; the late answer still signs out or opens the captcha,
// and is then dropped.
void TestApiBaseHelper::lateAnswers() {
    QFETCH(int, status);
    QFETCH(QString, effect);

    Harness h;
    h.storedToken = kToken;
    // A 200 ms cap, so exact fake-clock steps can straddle it.
    h.helper->setTimeout(200ms);
    FakeResponse response = FakeResponse::json(status, R"({"data":[]})");
    // A held answer stays at the gateway until release() is called, so the client sees nothing
    // until the test allows it.
    response.hold = true;
    h.gateway.on("POST", "/orvanta/api/Main/SessionDetails", response);
    const auto out =
        h.start(h.helper->post(QStringLiteral("/orvanta/api/Main/SessionDetails"), kJsonBody, true));
    // The clock moves only once the request has reached the gateway.
    QVERIFY(h.gateway.waitForRequests(1));

    // 199 ms is still under the cap, and the next 1 ms reaches it exactly, so the time-out fires
    // at 200 ms and not later.
    h.time.clock.advance(199ms);
    QCOMPARE(out->completions, 0);
    h.time.clock.advance(1ms);
    QCOMPARE(out->completions, 1);
    QCOMPARE(out->kind, QStringLiteral("TimeOutException"));
    // The fixed user-facing message of TimeOutException.
    QCOMPARE(out->persianMessage, QStringLiteral("اتصال اینترنت ضعیف می باشد"));

    // Puts the release past the cap, so the answer arrives after the caller has already failed.
    h.time.clock.advance(200ms); // the answer comes at 400 ms
    h.gateway.release();
    QStringList expected{QStringLiteral("TimeOutException")};
    if (!effect.isEmpty()) {
        expected << effect;
        // The late answer still crosses real loopback, so its side effect is waited for rather
        // than expected at once.
        QTRY_COMPARE(h.events, expected);
    }
    // The late answer produced no second completion and no extra event, and 498 fired no custom
    // behaviour.
    QCOMPARE(requestsAfterSentinel(h), 1);
    QCOMPARE(h.events, expected);
    QCOMPARE(out->completions, 1);
    QCOMPARE(h.customBehaviours, 0);
}

// A 401 to a request of an earlier sign-in must not end a newer one: the client names the token the
// request carried, and only requests without a bearer token sign out unconditionally.
void TestApiBaseHelper::signOutNamesTheTokenItWasSentWith() {
    // Built without Harness, so that the token source's fourth callback can be supplied.
    FakeGateway gateway;
    auto held = FakeResponse::json(401, "{}");
    held.hold = true;
    gateway.on("GET", "/orvanta/api/Basket/Wallet", held);
    gateway.on("POST", "/Idp/Account/Login/PasswordLess", FakeResponse::json(401, "{}"));
    QString stored = QStringLiteral("token-of-the-first-sign-in");
    QStringList signOutsIfCurrent;
    int signOuts = 0;
    // Callbacks in order: a token is always available; accessToken reads stored by reference, so a
    // change to stored is seen by later calls; removeToken counts; the last one records the token
    // it is given.
    ApiBaseHelper::TokenSource tokens{[] { return true; },
                                      [&stored] { return std::optional<QString>(stored); },
                                      [&signOuts] { ++signOuts; },
                                      [&signOutsIfCurrent](const QString& sent) {
                                          signOutsIfCurrent << sent;
                                      }};
    // Captcha and custom-behaviour callbacks are null because neither status here needs them.
    zentrel_network::ApiBaseHelper helper(gateway.baseUrl(), nullptr, nullptr, kClientId, tokens);

    QStringList events;
    auto wallet = std::make_shared<Outcome>();
    capture(helper.get(QStringLiteral("/orvanta/api/Basket/Wallet"), true), wallet, &events);
    QVERIFY(gateway.waitForRequests(1));
    // The token changes after the request has gone out but before its 401 is released.
    stored = QStringLiteral("token-of-the-second-sign-in");
    gateway.release();
    QVERIFY(finishes(wallet));
    // The conditional sign-out names the token the request carried, not the one stored when the
    // 401 arrived.
    QCOMPARE(signOutsIfCurrent, QStringList{QStringLiteral("token-of-the-first-sign-in")});
    QCOMPARE(signOuts, 0);

    auto signIn = std::make_shared<Outcome>();
    // post with no authorised argument, which the expected counts show is sent without a bearer
    // token.
    capture(helper.post(QStringLiteral("/Idp/Account/Login/PasswordLess"), "{}"), signIn, &events);
    QVERIFY(finishes(signIn));
    QCOMPARE(signOuts, 1);
    // The second 401 added nothing to the conditional list.
    QCOMPARE(signOutsIfCurrent.size(), 1);
}

// An upload is not held to the 200 ms cap: at three times the cap it is still waiting, and the
// held answer then completes it normally.
void TestApiBaseHelper::uploadWaitsPastTheCap() {
    Harness h;
    h.storedToken = kToken;
    h.helper->setTimeout(200ms);
    FakeResponse response = FakeResponse::json(200, R"({"data":[{"downloadUrl":"u"}]})");
    response.hold = true;
    h.gateway.on("POST", "/FileManager/api/File/AddFiles", response);
    const auto out = h.start(h.helper->upload(QStringLiteral("/FileManager/api/File/AddFiles"), kFileBytes,
                                              QStringLiteral("homework.pdf")));
    QVERIFY(h.gateway.waitForRequests(1));
    h.time.clock.advance(600ms);
    QCOMPARE(out->completions, 0);
    h.gateway.release();
    QVERIFY(finishes(out));
    QCOMPARE(out->kind, QStringLiteral("reply"));
    QCOMPARE(out->reply->body, QByteArray(R"({"data":[{"downloadUrl":"u"}]})"));
}

void TestApiBaseHelper::uploadEndsAfterInactivity_data() {
    QTest::addColumn<int>("wallJumpMinutes");
    // Columns give how far the wall clock jumps, in minutes, halfway through the quiet period.
    QTest::newRow("wall clock left alone") << 0;
    // The quiet minute is steady time: a clock set back does not keep a dead upload going for an hour.
    QTest::newRow("wall clock set back an hour") << -60;
    QTest::newRow("wall clock set forward an hour") << 60;
}

// With the answer held and no bytes moving, an upload fails after 60 s of steady time, whatever
// the wall clock does.
void TestApiBaseHelper::uploadEndsAfterInactivity() {
    QFETCH(int, wallJumpMinutes);
    Harness h;
    h.storedToken = kToken;
    FakeResponse response = FakeResponse::json(401, "{}");
    response.hold = true;
    h.gateway.on("POST", "/FileManager/api/File/AddFiles", response);
    const auto out = h.start(h.helper->upload(QStringLiteral("/FileManager/api/File/AddFiles"), kFileBytes,
                                              QStringLiteral("homework.pdf")));
    QVERIFY(h.gateway.waitForRequests(1));
    // 30 s pass, then the wall clock jumps; the upload must still be waiting.
    h.time.clock.advance(30s);
    h.time.clock.setWallClockBy(std::chrono::minutes(wallJumpMinutes));
    QCOMPARE(out->completions, 0);
    // 30 s plus 29 s is still short of the quiet limit, and the next second reaches 60 s.
    h.time.clock.advance(29s);
    QCOMPARE(out->completions, 0);
    h.time.clock.advance(1s);
    QTRY_COMPARE(out->completions, 1);
    QCOMPARE(out->kind, QStringLiteral("TimeOutException"));
    // The dead exchange was ended: an answer that still comes reaches nobody.
    h.gateway.release();
    QCOMPARE(requestsAfterSentinel(h), 1);
    // The held 401 was released after the exchange ended, so it signs nobody out.
    QCOMPARE(h.signOuts, 0);
    QCOMPARE(out->completions, 1);
}

void TestApiBaseHelper::uploadRefusedPartWay_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("signOuts");
    QTest::addColumn<int>("captchas");
    // clang-format off
    QTest::newRow("401, bytes") << 401 << false << "UnauthorisedException" << 1 << 0;
    QTest::newRow("401, file") << 401 << true << "UnauthorisedException" << 1 << 0;
    QTest::newRow("499, file") << 499 << true << "ClientErrorException" << 0 << 1;
    // A plain 413 fires neither side effect.
    QTest::newRow("413, file") << 413 << true << "ClientErrorException" << 0 << 0;
    QTest::newRow("200, file") << 200 << true << "reply" << 0 << 0;
    // clang-format on
}

// The gateway answers after reading the first 256 KiB of a 20 MiB upload and closes the connection: the
// status it sent is the answer, with all its effects, although the rest of the file was never sent.
void TestApiBaseHelper::uploadRefusedPartWay() {
    QFETCH(int, status);
    QFETCH(bool, fromFile);
    QFETCH(QString, expected);
    QFETCH(int, signOuts);
    QFETCH(int, captchas);

    // The 20 MiB body is far larger than the 256 KiB the gateway reads before answering, so the
    // status arrives while the client is still sending.
    Harness h;
    h.storedToken = kToken;
    const QByteArray body = R"({"message":null})";
    FakeResponse refusal = FakeResponse::json(status, body);
    refusal.answerAfterRequestBytes = 256 * 1024;
    h.gateway.on("POST", "/FileManager/api/File/AddFiles", refusal);
    const QByteArray bytes(20 * 1024 * 1024, 'x');
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("answer.pdf"));
    QFile file(path);
    // The same bytes are written to a temporary file so that uploadFile can read them from disk.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const QString target = QStringLiteral("/FileManager/api/File/AddFiles");
    const auto out = h.start(fromFile ? h.helper->uploadFile(target, path, QStringLiteral("answer.pdf"))
                                      : h.helper->upload(target, bytes, QStringLiteral("answer.pdf")));
    QVERIFY(finishes(out));

    QCOMPARE(out->kind, expected);
    QCOMPARE(h.signOuts, signOuts);
    QCOMPARE(h.captchas, captchas);
    // The stored token disappears exactly when a sign-out is expected.
    QCOMPARE(h.storedToken.has_value(), signOuts == 0);
    if (expected == QLatin1String("reply")) {
        QCOMPARE(out->reply->status, status);
        QCOMPARE(out->reply->body, body);
    } else {
        QCOMPARE(out->reply.has_value(), false);
    }
    // A refusal part way through must not make the client start the upload again.
    QCOMPARE(requestsAfterSentinel(h), 1); // the upload was not sent again
    QCOMPARE(out->completions, 1);
}

void TestApiBaseHelper::answerSizeCap_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qint64>("bytes"); // -1: without end
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("expected");
    // 64 MiB, the largest answer the client accepts.
    constexpr qint64 cap = 64LL * 1024 * 1024;
    for (const QString operation : {"get", "post", "put", "upload"}) {
        const QByteArray op = operation.toUtf8();
        // clang-format off
        QTest::newRow(op + ", 200 MB announced") << operation << 200LL * 1000 * 1000 << true << "TransportFailure";
        QTest::newRow(op + ", chunked without end") << operation << qint64(-1) << false << "TransportFailure";
        // clang-format on
    }
    // clang-format off
    QTest::newRow("get, one byte past the cap, chunked") << "get" << cap + 1 << false << "TransportFailure";
    QTest::newRow("get, the cap itself, announced") << "get" << cap << true << "reply";
    QTest::newRow("get, the cap itself, chunked") << "get" << cap << false << "reply";
    // clang-format on
}

// An answer larger than any the gateway really gives (a course of 10,000 sessions is about 22 MB) is cut
// off as soon as its length is announced or its bytes pass the cap, and is not an answer.
void TestApiBaseHelper::answerSizeCap() {
    // Streams a large answer and expects either a reply of exactly that size or a TransportFailure
    // with a fixed message, after which the gateway stops streaming.
    QFETCH(QString, operation);
    QFETCH(qint64, bytes);
    QFETCH(bool, announced);
    QFETCH(QString, expected);

    Harness h;
    h.storedToken = kToken;
    const QByteArray head = R"({"data":{"packages":[]}})";
    h.gateway.on(methodOf(operation), "/orvanta/api/Basket/UserAllCourseAndPackage",
                 FakeResponse::streamed(200, head, {.bytes = bytes, .announceLength = announced}));
    const auto out = h.request(operation, "/orvanta/api/Basket/UserAllCourseAndPackage");
    // The cap's worth of bytes must cross loopback first, which a loaded machine may take a while to move.
    QVERIFY2(finishes(out, 60000),
             qPrintable(QStringLiteral("%1 bytes sent").arg(h.gateway.streamedBytes())));

    QCOMPARE(out->kind, expected);
    if (expected == QLatin1String("reply")) {
        // The accepted answer arrives whole: its size equals the row's byte count, and it begins
        // with the JSON head.
        QCOMPARE(out->reply->body.size(), bytes);
        QVERIFY(out->reply->body.startsWith(head));
        return;
    }
    // The fixed message, which gives no size or path.
    QCOMPARE(out->what, QStringLiteral("the answer is too large"));
    // streamingCount drops to zero once the gateway notices that the client has stopped reading.
    QTRY_COMPARE(h.gateway.streamingCount(), 0); // nothing more of it comes in
    // Announced, it ends at the head; chunked, once its bytes pass the cap. The abort reaches the network
    // thread a moment later, and a loaded machine lets it read some tens of megabytes more meanwhile.
    constexpr qint64 cap = 64LL * 1024 * 1024;
    // Allows for reads that land after the cut-off, but still rules out reading the whole unending
    // stream.
    QVERIFY2(h.gateway.streamedBytes() < 2 * cap, qPrintable(QString::number(h.gateway.streamedBytes())));
    if (!announced) {
        // A chunked answer is cut only after it passes the cap, so more than 64 MiB must have been
        // sent.
        QVERIFY(h.gateway.streamedBytes() > cap);
    }
    QCOMPARE(h.signOuts, 0);
    QCOMPARE(out->completions, 1);
}

void TestApiBaseHelper::exchangeLifetime_data() {
    QTest::addColumn<QString>("operation");
    for (const QString operation : {"get", "post", "put"}) {
        QTest::newRow(operation.toUtf8()) << operation;
    }
}

// An answer that trickles without end: the caller gets the time-out at 30 s; the exchange goes on, so a
// late 401 or 499 could still act, but only until its lifetime of five minutes ends it.
void TestApiBaseHelper::exchangeLifetime() {
    QFETCH(QString, operation);
    Harness h;
    h.storedToken = kToken;
    h.gateway.on(methodOf(operation), "/orvanta/api/Basket/Wallet",
                 FakeResponse::streamed(200, "{", {.bytes = -1, .pieceBytes = 512, .interval = 10ms}));
    const auto out = h.request(operation, "/orvanta/api/Basket/Wallet");
    QVERIFY(h.gateway.waitForRequests(1));
    // Waits until bytes are flowing, so the exchange is under way before the clock moves.
    QTRY_VERIFY(h.gateway.streamedBytes() > 0);

    // The default 30 s cap tells the caller of the time-out even though bytes keep arriving.
    h.time.clock.advance(30s);
    QTRY_COMPARE(out->completions, 1);
    QCOMPARE(out->kind, QStringLiteral("TimeOutException"));
    // 30 s plus 4 min 29 s is 4 min 59 s, one second short of the five-minute lifetime, so the
    // connection and the client's reply are still open.
    h.time.clock.advance(4min + 29s);
    // Real time, so that any pending network events can run before the counts are read.
    QTest::qWait(50);
    QCOMPARE(h.gateway.openConnections(), 1);
    QCOMPARE(testing_support::openReplies(*h.helper), 1);
    // Reaching five minutes closes both sides.
    h.time.clock.advance(1s);
    QTRY_COMPARE(h.gateway.openConnections(), 0);
    QCOMPARE(testing_support::openReplies(*h.helper), 0);
    QCOMPARE(out->completions, 1);
    QCOMPARE(h.signOuts, 0);
}

void TestApiBaseHelper::defaultCapIsThirtySeconds_data() {
    QTest::addColumn<QString>("operation");
    for (const QString operation : {"get", "post", "put"}) {
        QTest::newRow(operation.toUtf8()) << operation;
    }
}

// Without setTimeout: the caller waits 30 s on the steady clock, whatever the wall clock does meanwhile.
void TestApiBaseHelper::defaultCapIsThirtySeconds() {
    // The held answer is released only after the time-out, so the caller must already have failed.
    QFETCH(QString, operation);
    Harness h;
    h.storedToken = kToken;
    FakeResponse response = FakeResponse::json(200, "{}");
    response.hold = true;
    h.gateway.on(methodOf(operation), "/orvanta/api/Basket/Wallet", response);
    const auto out = h.request(operation, "/orvanta/api/Basket/Wallet");
    QVERIFY(h.gateway.waitForRequests(1));
    // 10 s plus 19.999 s is 29.999 s, just short of the cap, even with the wall clock set back an
    // hour in between.
    h.time.clock.advance(10s);
    h.time.clock.setWallClockBy(-1h);
    h.time.clock.advance(19s + 999ms);
    QCOMPARE(out->completions, 0);
    // The final millisecond reaches exactly 30 s.
    h.time.clock.advance(1ms);
    QCOMPARE(out->completions, 1);
    QCOMPARE(out->kind, QStringLiteral("TimeOutException"));
    // Lets the gateway finish the held exchange before the harness is torn down.
    h.gateway.release();
}

void TestApiBaseHelper::answerInTimeIsNotCutOff() {
    Harness h;
    h.helper->setTimeout(200ms);
    FakeResponse response = FakeResponse::json(200, "{}");
    response.hold = true;
    h.gateway.on("GET", "/orvanta/api/Basket/Wallet", response);
    const auto out = h.start(h.helper->get(QStringLiteral("/orvanta/api/Basket/Wallet"), true));
    QVERIFY(h.gateway.waitForRequests(1));
    // 150 ms is inside the 200 ms cap, so the released answer is the result.
    h.time.clock.advance(150ms);
    h.gateway.release();
    QVERIFY(finishes(out));
    // Moving past the cap after the reply must not produce a second completion.
    h.time.clock.advance(1s);
    QCOMPARE(out->kind, QStringLiteral("reply"));
    QCOMPARE(out->completions, 1);
}

// The wallet sends two requests together; each caller gets its own answer, in whatever order they come.
void TestApiBaseHelper::parallelRequestsKeepTheirOwnReplies() {
    Harness h;
    h.storedToken = kToken;
    FakeResponse wallet = FakeResponse::json(200, R"({"data":"wallet"})");
    // Only the first answer is held, so the second request's reply must not wait for it.
    wallet.hold = true;
    h.gateway.on("GET", "/orvanta/api/Basket/Wallet", wallet);
    h.gateway.on("GET", "/Wallet/api/Credit/BalanceV2", FakeResponse::json(200, R"({"data":"balance"})"));
    const auto first = h.start(h.helper->get(QStringLiteral("/orvanta/api/Basket/Wallet"), true));
    const auto second = h.start(h.helper->get(QStringLiteral("/Wallet/api/Credit/BalanceV2"), true));
    QVERIFY(finishes(second));
    // The second caller finished while the first still had nothing.
    QCOMPARE(first->completions, 0);
    h.gateway.release();
    QVERIFY(finishes(first));
    // Each caller got the body meant for it.
    QCOMPARE(first->reply->body, QByteArray(R"({"data":"wallet"})"));
    QCOMPARE(second->reply->body, QByteArray(R"({"data":"balance"})"));
    QCOMPARE(h.gateway.requestCount(), 2);
}

void TestApiBaseHelper::transport_data() {
    QTest::addColumn<QString>("operation");
    // The refused and tls cases never reach the gateway, which transport() checks through
    // requestCount.
    QTest::addColumn<QString>("failure"); // refused, close, truncated <status>, tls, notHttp
    QTest::addColumn<QString>("expected");
    for (const QString operation : {"get", "post", "put", "upload"}) {
        const QByteArray op = operation.toUtf8();
        // clang-format off
        QTest::newRow(op + ", closed port") << operation << "refused" << "NoInternetConnectionException";
        QTest::newRow(op + ", closed before the status line") << operation << "close"
                                                              << "NoInternetConnectionException";
        QTest::newRow(op + ", truncated 200") << operation << "truncated 200" << "TransportFailure";
        // A broken answer is no answer: it neither signs out nor opens the captcha. The network layer
        // keeps back everything of a 401 until its body is complete (it might answer the challenge), so
        // a broken 401 looks like a connection that closed before the status line; an upload, on a
        // connection of its own, sees the status line and the body that broke off.
        QTest::newRow(op + ", truncated 401") << operation << "truncated 401"
                                              << (operation == QLatin1String("upload") ? "TransportFailure"
                                                                                       : "NoInternetConnectionException");
        QTest::newRow(op + ", truncated 499") << operation << "truncated 499" << "TransportFailure";
    }
    QTest::newRow("get, https against plain text") << "get" << "tls" << "TransportFailure";
    QTest::newRow("upload, https against plain text") << "upload" << "tls" << "TransportFailure";
    QTest::newRow("get, bytes that are not HTTP") << "get" << "notHttp" << "NoInternetConnectionException";
    // clang-format on
}

// Builds the client for the row's failure, answers with the matching broken response, and checks
// the result class, that there is no reply or leak, and that no side effect fired.
void TestApiBaseHelper::transport() {
    QFETCH(QString, operation);
    QFETCH(QString, failure);
    QFETCH(QString, expected);

    std::optional<QString> base;
    if (failure == QLatin1String("refused")) {
        // closedPort names a port the test expects to refuse connections, so the request fails
        // before anything is sent.
        base = QStringLiteral("http://127.0.0.1:%1").arg(FakeGateway::closedPort());
    }
    Harness h(base);
    if (failure == QLatin1String("tls")) {
        // Replaces the client with one that speaks https to the gateway's plain port, with null
        // callbacks and an empty TokenSource. The previous client is destroyed by the assignment.
        h.helper = std::make_unique<zentrel_network::ApiBaseHelper>(
            QStringLiteral("https://127.0.0.1:%1").arg(h.gateway.port()), nullptr, nullptr, kClientId,
            ApiBaseHelper::TokenSource{});
    }
    h.storedToken = kToken;
    FakeResponse response;
    if (failure == QLatin1String("close")) {
        response = FakeResponse::closeBeforeStatus();
    } else if (failure.startsWith(QLatin1String("truncated "))) {
        response =
            FakeResponse::truncated(failure.section(QLatin1Char(' '), 1).toInt(), R"({"data":{"id":1,)");
    } else if (failure == QLatin1String("notHttp")) {
        response = FakeResponse::notHttp("SSH-2.0-OpenSSH_9.2\r\n\r\n");
    } else {
        response = FakeResponse::json(200, "{}");
    }
    h.gateway.on(methodOf(operation), "/orvanta/api/Home/UserPractice", response);
    const auto out = h.request(operation, "/orvanta/api/Home/UserPractice");
    QVERIFY(finishes(out));
    QCOMPARE(out->kind, expected);
    QVERIFY(!out->reply.has_value());
    QVERIFY(!out->what.contains(kToken));
    // The request path must not appear in the failure text.
    QVERIFY(!out->what.contains(QStringLiteral("UserPractice")));
    QCOMPARE(h.signOuts, 0);
    QCOMPARE(h.captchas, 0);
    // Only refused and tls fail before the gateway records a request.
    const bool reached = failure != QLatin1String("refused") && failure != QLatin1String("tls");
    QCOMPARE(h.gateway.requestCount(), reached ? 1 : 0);
}

void TestApiBaseHelper::neverSentTwice_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("reusedConnection");
    for (const QString operation : {"get", "post", "put", "upload"}) {
        QTest::newRow(operation.toUtf8() + ", new connection") << operation << false;
        QTest::newRow(operation.toUtf8() + ", kept-alive connection") << operation << true;
    }
}

// The HTTP layer on its own would send the request again when the connection closes before the answer.
void TestApiBaseHelper::neverSentTwice() {
    QFETCH(QString, operation);
    QFETCH(bool, reusedConnection);

    Harness h;
    // A successful GET first, so that the failing request can reuse a kept-alive connection.
    h.gateway.on("GET", "/Idp/Account/GenerateCaptcha", FakeResponse::json(200, "{}"));
    h.gateway.on(methodOf(operation), "/orvanta/api/Home/CourseSessionFileRead",
                 FakeResponse::closeBeforeStatus());
    int before = 0;
    if (reusedConnection) {
        const auto first = h.start(h.helper->get(QStringLiteral("/Idp/Account/GenerateCaptcha")));
        QVERIFY(finishes(first));
        QCOMPARE(first->kind, QStringLiteral("reply"));
        before = 1;
    }
    const auto out = h.request(operation, "/orvanta/api/Home/CourseSessionFileRead");
    QVERIFY(finishes(out));
    QCOMPARE(out->kind, QStringLiteral("NoInternetConnectionException"));
    // The expected count leaves no room for a second copy of the failed request.
    QCOMPARE(requestsAfterSentinel(h), before + 1); // a re-send would have come by now
    const auto& requests = h.gateway.requests();
    // The sentinel came last, so the failed request is the one just before it.
    const auto& failed = requests.at(requests.size() - 2); // the sentinel came last
    QCOMPARE(failed.target, QByteArray("/orvanta/api/Home/CourseSessionFileRead"));
    if (reusedConnection) {
        // An upload goes on a connection of its own, never on one kept alive.
        if (operation == QLatin1String("upload")) {
            // On a reused connection, non-upload requests must share the first request's
            // connection.
            QVERIFY(failed.connection != requests.first().connection);
        } else {
            QCOMPARE(failed.connection, requests.first().connection);
        }
    }
}

void TestApiBaseHelper::noCookieIsKept() {
    Harness h;
    FakeResponse withCookie = FakeResponse::json(200, "{}");
    withCookie.headers = {{"Set-Cookie", "session=abc; Path=/"}};
    h.gateway.on("POST", "/Idp/Account/Login/PasswordLess", withCookie);
    h.gateway.on("GET", "/orvanta/api/Basket/Wallet", FakeResponse::json(200, "{}"));
    const auto first = h.start(h.helper->post(QStringLiteral("/Idp/Account/Login/PasswordLess"), "{}"));
    QVERIFY(finishes(first));
    // The caller still sees Set-Cookie in the reply's headers.
    QCOMPARE(first->reply->header("Set-Cookie"), QByteArray("session=abc; Path=/"));
    const auto second = h.start(h.helper->get(QStringLiteral("/orvanta/api/Basket/Wallet"), true));
    QVERIFY(finishes(second));
    QCOMPARE(h.gateway.requestCount(), 2);
    // The next request carries no Cookie header, so the cookie was not stored and replayed.
    QVERIFY(!h.gateway.requests().at(1).hasHeader("Cookie"));
}

void TestApiBaseHelper::uploadBody_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("sent");
    // sent is the filename as the gateway parses it: quotes and CR LF are percent-encoded, and the
    // non-ASCII letters pass through as UTF-8.
    QTest::newRow("quotes and line breaks")
        << QStringLiteral("تمرین \"یک\"\r\nContent-Type: text/html\r\n.pdf")
        << QStringLiteral("تمرین %22یک%22%0D%0AContent-Type: text/html%0D%0A.pdf").toUtf8();
    // A parser of quoted text reads a backslash as escaping the next character: a name ending in one would
    // run on past its closing quote.
    QTest::newRow("backslashes") << QStringLiteral("C:\\temp\\") << QByteArray("C:%5Ctemp%5C");
    // QChar(0), QChar(1), the tab and QChar(0x7f) become %00, %01, %09 and %7F, in uppercase hex.
    QTest::newRow("control characters") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(1) +
                                               QStringLiteral("c\td") + QChar(0x7f)
                                        << QByteArray("a%00b%01c%09d%7F");
    // MIME parsers decode an encoded word into the name it carries.
    QTest::newRow("encoded word") << QStringLiteral("=?utf-8?q?evil.exe?=")
                                  << QByteArray("%3D?utf-8?q?evil.exe?=");
}

// Uploads under the row's name and checks the single part: its field name, the encoded filename,
// its content type, its header count and its unchanged bytes.
void TestApiBaseHelper::uploadBody() {
    QFETCH(QString, name);
    QFETCH(QByteArray, sent);
    Harness h;
    h.gateway.on("POST", "/FileManager/api/File/AddFiles", FakeResponse::json(200, "{}"));
    const auto out =
        h.start(h.helper->upload(QStringLiteral("/FileManager/api/File/AddFiles"), kFileBytes, name));
    QVERIFY(finishes(out));
    QCOMPARE(out->kind, QStringLiteral("reply"));
    const testing_support::RecordedRequest& seen = h.gateway.requests().at(0);
    QVERIFY(seen.parts.has_value());
    QCOMPARE(seen.parts->size(), 1);
    const testing_support::RecordedPart& part = seen.parts->at(0);
    // The form field the file always goes under, whatever the file name.
    QCOMPARE(part.name, QByteArray("ListFiles"));
    QCOMPARE(part.fileName, sent);
    QCOMPARE(part.header("Content-Type"), QByteArray("application/octet-stream"));
    // Two headers: the part's name and filename header plus Content-Type; any header smuggled in
    // through the name would push the count higher.
    QCOMPARE(part.headers.size(), 2); // the name injected no header of its own
    QCOMPARE(part.body, kFileBytes);
}

void TestApiBaseHelper::setUpFaults_data() {
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("path");
    // clang-format off
    QTest::newRow("no base address") << "" << "/orvanta/api/Basket/Wallet";
    QTest::newRow("http to another machine") << "http://gateway.example" << "/orvanta/api/Basket/Wallet";
    QTest::newRow("not http") << "ftp://127.0.0.1" << "/orvanta/api/Basket/Wallet";
    // Joined as text onto the base address, this path would run into the authority part instead of
    // starting a path.
    QTest::newRow("path without its slash") << "<gateway>" << ".example/orvanta";
    QTest::newRow("path that is empty") << "<gateway>" << "";
    // clang-format on
}

// Faults of the set-up fail before anything is sent and are not members of the family.
void TestApiBaseHelper::setUpFaults() {
    QFETCH(QString, baseUrl);
    QFETCH(QString, path);
    FakeGateway other;
    // The client points at other, and h.gateway serves as a second place where a stray request
    // could land.
    Harness h(baseUrl == QLatin1String("<gateway>") ? other.baseUrl() : baseUrl);
    // Each operation must fail with logic_error for the same bad set-up.
    for (const QString operation : {"get", "post", "put", "upload"}) {
        const auto out = h.request(operation, path);
        QVERIFY(finishes(out));
        QCOMPARE(out->kind, QStringLiteral("logic_error"));
    }
    // Only a client set up against a fake gateway could reach one; its sentinel shows nothing went first.
    if (baseUrl == QLatin1String("<gateway>")) {
        // Once h.gateway is idle, the sentinel to other shows whether anything earlier had reached
        // it.
        QVERIFY(h.gateway.waitUntilIdle());
        other.on("GET", kSentinel, FakeResponse::json(200, "{}"));
        const auto sentinel = h.start(h.helper->get(QString::fromLatin1(kSentinel)));
        QVERIFY(finishes(sentinel));
        QCOMPARE(sentinel->kind, QStringLiteral("reply"));
        QCOMPARE(other.requestCount(), 1);
        QCOMPARE(other.requests().at(0).target, kSentinel);
    } else {
        // With no reachable address, both gateways must stay untouched.
        QVERIFY(h.gateway.waitUntilIdle() && other.waitUntilIdle());
        QCOMPARE(other.requestCount(), 0);
    }
    // The harness's own gateway is never the target here, so any request to it would be a stray.
    QCOMPARE(h.gateway.requestCount(), 0);
}

void TestApiBaseHelper::unreadableToken_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("get") << "get" << "DeveloperUnknownException";
    QTest::newRow("post") << "post" << "DeveloperUnknownException";
    QTest::newRow("put") << "put" << "DeveloperUnknownException";
    // An upload fails before sending with a plain std::exception rather than a member of the HTTP
    // family.
    QTest::newRow("upload, before sending, unconverted") << "upload" << "exception";
    // clang-format on
}

// The store says a token is there but none can be read from it.
void TestApiBaseHelper::unreadableToken() {
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    Harness h;
    h.tokenUnreadable = true;
    const auto out = h.request(operation, "/orvanta/api/Basket/Bill");
    QVERIFY(finishes(out));
    QCOMPARE(out->kind, expected);
    // Cleared so that the sentinel is sent without reading a token.
    h.tokenUnreadable = false; // the sentinel goes without a token
    // Zero means the failed request never reached the gateway.
    QCOMPARE(requestsAfterSentinel(h), 0);
}

void TestApiBaseHelper::nothingLogged() {
    // Static because QtMessageHandler is a plain function pointer, and only a lambda that captures
    // nothing converts to one.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; });
    {
        Harness h;
        h.storedToken = kToken;
        h.gateway.on("PUT", "/People/api/People/BaseUpdatePeople",
                     FakeResponse::json(401, R"({"message":"m"})"));
        // Exercises a broken answer, alongside a 401 with a message, for the log check.
        h.gateway.on("POST", "/orvanta/api/Home/LoginUrl", FakeResponse::truncated(200, "{\"url\":"));
        const auto first =
            h.start(h.helper->put(QStringLiteral("/People/api/People/BaseUpdatePeople"), kJsonBody));
        const auto second =
            h.start(h.helper->post(QStringLiteral("/orvanta/api/Home/LoginUrl"), kJsonBody, true));
        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
    }
    qInstallMessageHandler(previous);
    for (const QString& message : messages) {
        // Checks the token, the id key from kJsonBody, and the client id.
        QVERIFY2(!message.contains(kToken) && !message.contains(QStringLiteral("\"id\"")) &&
                     !message.contains(kClientId),
                 qPrintable(message));
    }
}

// A client that goes away ends its exchanges: the waiting caller hears of it, and a late answer reaches
// nothing (no sign-out).
void TestApiBaseHelper::closedClientReachesNoCaller() {
    Harness h;
    h.storedToken = kToken;
    FakeResponse response = FakeResponse::json(401, "{}");
    response.hold = true;
    h.gateway.on("GET", "/Wallet/api/Credit/BalanceV2", response);
    const auto out = h.start(h.helper->get(QStringLiteral("/Wallet/api/Credit/BalanceV2"), true));
    QVERIFY(h.gateway.waitForRequests(1));
    // Destroys the client while its answer is held at the gateway.
    h.helper.reset();
    QVERIFY(finishes(out));
    // The waiting caller hears of it as a transport failure.
    QCOMPARE(out->kind, QStringLiteral("TransportFailure"));
    h.gateway.release();
    // Past the 30 s cap, so a time-out that fired now would raise completions to 2.
    h.time.clock.advance(31s);
    // No client is left to send a sentinel: the gateway sending its answer and seeing the connection
    // ended is the last thing that can happen.
    QVERIFY(h.gateway.waitUntilIdle());
    // The released 401 found no client left, so no sign-out happened.
    QCOMPARE(h.signOuts, 0);
    QCOMPARE(out->completions, 1);
}

void TestApiBaseHelper::registersOnce() {
    zentrel_network::TypeRegistry registry;
    // initialize builds a client and registers it in the given registry.
    const auto helper = ApiBaseHelper::initialize(QStringLiteral("https://gateway.example"), nullptr, nullptr,
                                                  kClientId, {}, registry);
    // The registry holds the same instance that was returned.
    QCOMPARE(registry.get<zentrel_network::ApiBaseHelper>(), helper);
    QCOMPARE(helper->baseUrl(), QStringLiteral("https://gateway.example"));
    QCOMPARE(helper->clientId(), kClientId);
    // A second initialize against the same registry throws rather than replacing the first client.
    QVERIFY_THROWS_EXCEPTION(zentrel_network::RegistryError,
                             ApiBaseHelper::initialize(QStringLiteral("https://gateway.example"), nullptr,
                                                       nullptr, kClientId, {}, registry));
}

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestApiBaseHelper)
#include "tst_api_base_helper.moc"
