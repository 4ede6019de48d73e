// The process's splash holder with the application's own collaborators: the build's version, the real
// version request through the gateway client against the fake gateway, and the registered token store.
#include "app_services/app_services.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/splash/splash_bloc.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"

#include "fake_clock.h"
#include "fake_gateway.h"

#include <lumora/flavour_values.h>

#include <QTest>

#include <chrono>

using namespace orvanta::models;
using namespace app_services;
using namespace orvanta::cubits::bloc_repository;
using namespace orvanta::cubits::splash;
using namespace zentrel_authentication_token;
using namespace zentrel_network;

using namespace std::chrono_literals;
using testing_support::FakeResponse;

class TestSplashProcess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        app_services::AppServices::instance().setApplicationName(QStringLiteral("Lumora"));
        // A learner is signed in: the version request must still go without the bearer token.
        ApiBaseHelper::initialize(m_gateway.baseUrl(), nullptr, nullptr,
                                  QStringLiteral(LUMORA_FLAVOUR_CLIENT_ID),
                                  {[] { return true; },
                                   [] { return std::optional<QString>(QStringLiteral("stored.jwt")); },
                                   [] {},
                                   {}},
                                  app_services::AppServices::instance().typeRegistry());
        app_services::AppServices::instance().typeRegistry().registerValue(
            std::make_shared<ZentrelAuthenticationToken>([]() -> QCoro::Task<> { co_return; },
                                                         [this] { ++m_tokenChecks; }));
    }

    // The first read creates the holder and starts the check; a failed request shows the server's message,
    // the retry asks again, and the up-to-date answer completes the splash and confirms the sign-in once.
    void firstReadRunsTheCheck() {
        m_gateway.on(
            "POST", "/Idp/Tenant/Version",
            FakeResponse::json(503, QStringLiteral("{\"message\":\"سرویس موقتا در دسترس نیست\"}").toUtf8()));
        SplashBloc& bloc = app_services::AppServices::instance().splashBloc();
        QCOMPARE(&app_services::AppServices::instance().splashBloc(), &bloc);
        QCOMPARE(bloc.state().versionName(), QStringLiteral("1.2.2"));
        QCOMPARE(bloc.state().packageInfo->buildNumber, QStringLiteral("122"));

        m_time.clock.advance(1s);
        QVERIFY(m_gateway.waitForRequests(1));
        QTRY_COMPARE(bloc.state().status, SplashStateStatus::failure);
        QTRY_COMPARE(bloc.state().failureMessage,
                     std::optional<QString>(QStringLiteral("سرویس موقتا در دسترس نیست")));

        const testing_support::RecordedRequest& request = m_gateway.requests().at(0);
        QVERIFY(!request.hasHeader("Authorization"));
        QCOMPARE(
            request.body,
            QByteArray("{\"ApplicationName\":\"Lumora\",\"TenantId\":\"" LUMORA_FLAVOUR_CLIENT_ID "\"}"));

        m_gateway.on("POST", "/Idp/Tenant/Version",
                     FakeResponse::json(
                         200, "{\"versionNumber\":\"122\",\"isForceUpdate\":false,\"downloadLink\":null}"));
        bloc.reload();
        QCOMPARE(bloc.state().failureMessage, std::nullopt);
        m_time.clock.advance(1s);
        QVERIFY(m_gateway.waitForRequests(2));
        // The exact waits are the unit test's business; here time moves until the real answer has come.
        QTRY_VERIFY([&] {
            m_time.clock.advance(100ms);
            return bloc.state().status == SplashStateStatus::completed;
        }());
        QCOMPARE(m_tokenChecks, 1);
        m_time.clock.advance(30s);
        QCOMPARE(m_tokenChecks, 1);
        QCOMPARE(m_gateway.requestCount(), 2);
    }

private:
    testing_support::ScopedFakeClock m_time;
    testing_support::FakeGateway m_gateway;
    int m_tokenChecks = 0;
};

QTEST_GUILESS_MAIN(TestSplashProcess)
#include "tst_splash_process.moc"
