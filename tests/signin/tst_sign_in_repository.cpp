/*
 * Tests drive the sign-in repository's coroutine calls against a fake HTTP gateway. They check the
 * exact request each call sends, how answers are decoded, and how HTTP and decoding failures reach
 * the caller. init builds a fresh gateway and type registry for every test, initializes the shared
 * client into that registry, and only then builds the repository on the same registry. run carries
 * each coroutine task to its end inside a local event loop, and cleanup destroys the objects in
 * the reverse order of their creation.
 */
#include "fake_gateway.h"

#include "zentrel_authentication_fast_responsive/bloc_repository.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_network/wire/json.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QTest>

namespace wire = zentrel_network::wire;
using namespace zentrel_authentication_fast_responsive;
using namespace zentrel_network;

using testing_support::FakeGateway;
using testing_support::FakeResponse;
using zentrel_authentication_fast_responsive::BlocRepository;

// The sign-in repository through the real gateway client against the fake gateway.
class TestSignInRepository : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeGateway> gateway;
    // The client that ApiBaseHelper::initialize is given lands in this registry;
    // clientTakenFromRegistryEachTime reads it back from here.
    std::unique_ptr<zentrel_network::TypeRegistry> registry;
    std::unique_ptr<BlocRepository> repository;
    // Counts calls of the captcha callback handed to initialize; init sets it back to zero.
    int captchaRequired = 0;
    // Returned by the token source's first callback, so the client sees a stored token and
    // requests can check that sign-in calls still leave it out.
    bool tokenStored = true;

    // Runs a call of the repository to its end and gives its result or throws its failure. (QCoro's own
    // waitFor never returns when the task throws.)
    template <class T> T run(QCoro::Task<T> task) {
        QEventLoop loop;
        // Kept optional because it stays empty when the task throws, and T need not be
        // default-constructible.
        std::optional<T> value;
        std::exception_ptr failure;
        bool done = false;
        // finish catches everything, so its own task never ends with an exception; a failure
        // leaves run only through failure.
        auto finish = [&]() -> QCoro::Task<> {
            try {
                value = co_await std::move(task);
            } catch (...) {
                failure = std::current_exception();
            }
            // done is set before quit so the caller can tell whether the task finished before the
            // loop started.
            done = true;
            loop.quit();
        };
        // running holds the coroutine's task object while run waits; the coroutine may already
        // have finished here if nothing inside it suspended.
        auto running = finish();
        // A quit issued before exec has no effect on a loop that was not running, so exec is
        // skipped when the task is already done; otherwise it would block for ever.
        if (!done) {
            loop.exec();
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
        // value is always set when failure is empty, because finish assigns it as soon as the
        // await returns normally.
        return std::move(*value);
    }

private slots:
    // QtTest calls init before each test function, so no state carries over from one test to the
    // next.
    void init() {
        gateway = std::make_unique<FakeGateway>();
        registry = std::make_unique<zentrel_network::TypeRegistry>();
        captchaRequired = 0;
        // The token source reports a stored token and gives its text.
        ApiBaseHelper::TokenSource tokens{
            [this] { return tokenStored; },
            [] { return std::optional<QString>(QStringLiteral("stored.jwt.token")); },
            [] {},
            {}};
        // Arguments: the gateway's URL, the counting captcha callback, a custom-behaviour handler
        // that does nothing, a fixed string, the token source, and the registry that receives the
        // client.
        ApiBaseHelper::initialize(
            gateway->baseUrl(), [this] { ++captchaRequired; }, [](const CustomBehaviorModel&) {},
            QStringLiteral("0b8a1f36-2a52-4c37-9a33-4c1d2e5f6a7b"), tokens, *registry);
        repository = std::make_unique<BlocRepository>(*registry);
    }
    // The repository goes first because it holds a reference to the registry; the gateway goes
    // last.
    void cleanup() {
        repository.reset();
        registry.reset();
        gateway.reset();
    }

    // Each row gives the call to make plus the exact method, path and body bytes expected on the
    // wire; a GET has an empty body.
    void requests_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        // clang-format off
        QTest::newRow("registerOrLogin")
            << "registerOrLogin" << QByteArray("POST") << QByteArray("/Idp/UserRegistration/RegisterUser")
            << QByteArray(R"({"phone":"09123456789"})");
        QTest::newRow("loginPasswordLess")
            << "loginPasswordLess" << QByteArray("POST") << QByteArray("/Idp/Account/Login/PasswordLess")
            << QByteArray(R"({"phone":"09123456789","verifyCode":"123456"})");
        QTest::newRow("generateCaptcha") << "generateCaptcha" << QByteArray("GET")
                                         << QByteArray("/Idp/Account/GenerateCaptcha") << QByteArray();
        QTest::newRow("verifyCaptcha")
            << "verifyCaptcha" << QByteArray("POST") << QByteArray("/Idp/Account/VerifyCaptcha")
            << QByteArray(R"({"captchaText":"Xy7","captchaToken":"tok","captchaCode":"48"})");
        // Missing optional arguments go out as JSON null, while the empty QString goes out as "".
        QTest::newRow("verifyCaptcha without captcha")
            << "verifyCaptcha without captcha" << QByteArray("POST")
            << QByteArray("/Idp/Account/VerifyCaptcha")
            << QByteArray(R"({"captchaText":null,"captchaToken":null,"captchaCode":""})");
        // clang-format on
    }
    void requests() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        // One canned answer serves every row; it carries enough fields for each call's decoding to
        // succeed.
        gateway->on(method, target,
                    FakeResponse::json(200, R"({"access_token":"a.b.c","captchaImgUrl":null})"));
        if (operation == u"registerOrLogin") {
            run(repository->registerOrLogin(QStringLiteral("09123456789")));
        } else if (operation == u"loginPasswordLess") {
            run(repository->loginPasswordLess(QStringLiteral("09123456789"), QStringLiteral("123456")));
        } else if (operation == u"generateCaptcha") {
            run(repository->generateCaptcha());
        } else if (operation == u"verifyCaptcha") {
            run(repository->verifyCaptcha(QStringLiteral("Xy7"), QStringLiteral("tok"),
                                          QStringLiteral("48")));
        } else {
            run(repository->verifyCaptcha(std::nullopt, std::nullopt, QString()));
        }
        // Exactly one request per call: nothing is retried or fetched in addition.
        QCOMPARE(gateway->requestCount(), 1);
        const auto& request = gateway->requests().at(0);
        QCOMPARE(request.method, method);
        QCOMPARE(request.target, target);
        QCOMPARE(request.body, body);
        // A token is stored, yet none of these requests carries it.
        QVERIFY(!request.hasHeader("Authorization"));
        QCOMPARE(request.header("x-device"), QByteArray("pwa"));
    }

    void answers() {
        gateway->on("POST", "/Idp/UserRegistration/RegisterUser",
                    FakeResponse::json(200, R"({"data":null})"));
        gateway->on(
            "POST", "/Idp/Account/Login/PasswordLess",
            FakeResponse::json(200, R"({"access_token":"h.p.s","expires_in":3600,"phone":"09123456789"})"));
        gateway->on("GET", "/Idp/Account/GenerateCaptcha",
                    FakeResponse::json(200,
                                       R"({"captchaId":"7","captchaImgUrl":"https://cdn.example.com/c.png",)"
                                       R"("captchaText":"Xy7","captchaToken":"tok"})"));
        // registerOrLogin yields the answer body as unchanged text instead of decoding it.
        QCOMPARE(run(repository->registerOrLogin(QStringLiteral("09123456789"))),
                 QStringLiteral(R"({"data":null})"));
        const auto token =
            run(repository->loginPasswordLess(QStringLiteral("09123456789"), QStringLiteral("1")));
        // The token is an optional; a decoded object must be present.
        QVERIFY(token);
        QCOMPARE(token->accessToken, QStringLiteral("h.p.s"));
        QCOMPARE(token->expiresIn, 3600);
        const auto captcha = run(repository->generateCaptcha());
        QVERIFY(captcha);
        QCOMPARE(captcha->captchaImgUrl, QStringLiteral("https://cdn.example.com/c.png"));
        QCOMPARE(captcha->captchaText, QStringLiteral("Xy7"));
        QCOMPARE(captcha->captchaToken, QStringLiteral("tok"));
    }

    // A JSON array and a non-JSON page are both bodies that are not objects.
    void bodyThatIsNotAnObject_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("list") << QByteArray("[]");
        QTest::newRow("not json") << QByteArray("<html></html>");
    }
    void bodyThatIsNotAnObject() {
        QFETCH(QByteArray, body);
        // Status 200 is used so that any failure comes from decoding and not from the HTTP status.
        gateway->on("POST", "/Idp/Account/Login/PasswordLess", FakeResponse::json(200, body));
        gateway->on("GET", "/Idp/Account/GenerateCaptcha", FakeResponse::json(200, body));
        QVERIFY_THROWS_EXCEPTION(wire::DecodeError,
                                 run(repository->loginPasswordLess("09123456789", "123456")));
        QVERIFY_THROWS_EXCEPTION(wire::DecodeError, run(repository->generateCaptcha()));
    }

    void errorsReachTheCaller() {
        gateway->on("POST", "/Idp/UserRegistration/RegisterUser",
                    FakeResponse::json(400, R"({"message":"شماره نامعتبر است"})"));
        // Status 499 is the answer that makes the client call the captcha callback.
        gateway->on("POST", "/Idp/Account/VerifyCaptcha", FakeResponse::json(499, "{}"));
        try {
            run(repository->registerOrLogin(QStringLiteral("09123456789")));
            QFAIL("a 400 answer must fail");
        } catch (const ClientErrorException& error) {
            QCOMPARE(error.toPersianMessageOrServerMessage(), QStringLiteral("شماره نامعتبر است"));
        }
        QVERIFY_THROWS_EXCEPTION(ClientErrorException, run(repository->verifyCaptcha("a", "b", "12")));
        QCOMPARE(captchaRequired, 1); // the client opened the captcha; the repository repeats nothing
        // Two requests: neither failing call was sent again.
        QCOMPARE(gateway->requestCount(), 2);
    }

    void clientTakenFromRegistryEachTime() {
        // Made before the client exists, the repository still finds it when it sends.
        zentrel_network::TypeRegistry later;
        // early is built on a registry that holds no client yet.
        BlocRepository early(later);
        QVERIFY_THROWS_EXCEPTION(zentrel_network::RegistryError, run(early.generateCaptcha()));
        // Registering the same client object afterwards lets the next call through, which shows
        // the lookup happens at send time.
        later.registerValue(registry->get<zentrel_network::ApiBaseHelper>());
        gateway->on("GET", "/Idp/Account/GenerateCaptcha", FakeResponse::json(200, "{}"));
        // An empty object still decodes to a present captcha.
        QVERIFY(run(early.generateCaptcha()));
    }
};

// A GUI-less main: the core event loop is enough for the network calls.
QTEST_GUILESS_MAIN(TestSignInRepository)
#include "tst_sign_in_repository.moc"
