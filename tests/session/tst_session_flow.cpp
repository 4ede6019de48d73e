// The session callbacks with the real token store and service locator, a fake router and a fake clock.
#include "app_services/app_services.h"
#include "fake_clock.h"
#include "fake_gateway.h"
#include "fake_navigator.h"
#include "jwt_fixture.h"
#include "task_helpers.h"

#include "orvanta/configs/get_it.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/middleware/token_available.h"
#include "orvanta/screens/root/root_view.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_barbarian/barbarian.h"
#include "zentrel_barbarian/memory_settings_store.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/type_registry.h"

#include <QtTest>

using namespace app_services;
using namespace orvanta::configs;
using namespace orvanta::middleware;
using namespace orvanta::screens::root;
using namespace zentrel_authentication_token;
using namespace zentrel_barbarian;
using namespace zentrel_network;

using namespace orvanta::cubits;

using namespace std::chrono_literals;
using zentrel_barbarian::Barbarian;
using zentrel_network::TypeRegistry;
namespace dashboard = orvanta::cubits::dashboard;
namespace profile = orvanta::cubits::profile;

namespace {

AccessTokenModel signIn(const QByteArray& claims) {
    AccessTokenModel model;
    model.accessToken = testing_support::jwtWithClaims(claims);
    return model;
}

void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSessionFlow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing_support::ScopedFakeClock> m_time;
    std::unique_ptr<testing_support::FakeNavigator> m_router;
    std::unique_ptr<testing_support::FakeGateway> m_gateway;
    // The HTTP clients each start made; each must be gone once its case has ended.
    QList<std::weak_ptr<ApiBaseHelper>> m_clients;
    std::chrono::milliseconds m_openDelay = 50ms;
    bool m_splashCompleted = false;

    std::shared_ptr<zentrel_authentication_token::ZentrelAuthenticationToken> store() {
        return app_services::AppServices::instance()
            .typeRegistry()
            .get<zentrel_authentication_token::ZentrelAuthenticationToken>();
    }

    // What main does: the token store pending on a storage that takes a while to open, the HTTP client
    // (here to a gateway that holds the holders' loads) and the locator, in fresh services with this
    // case's clock, router and splash.
    void start() {
        m_time->restart();
        app_services::AppServices& services = app_services::AppServices::instance();
        services.setNavigator(m_router.get());
        services.setSplashCompleted([this] { return m_splashCompleted; });
        m_gateway = std::make_unique<testing_support::FakeGateway>();
        auto held = testing_support::FakeResponse::json(200, "{}");
        held.hold = true;
        for (const char* sub : {"7", "8", "9"}) {
            m_gateway->on("GET", QByteArray("/People/api/People/GetById?peopleId=") + sub, held);
        }
        m_gateway->on("GET", "/orvanta/api/Basket/UserAllCourseAndPackage", held);
        m_gateway->on("GET", "/orvanta/api/Basket/Wallet", held);
        m_gateway->on("GET", "/Wallet/api/Credit/BalanceV2", held);
        m_clients << ApiBaseHelper::initialize(
            m_gateway->baseUrl(), nullptr, nullptr, QStringLiteral("7c0e5d9a-3b1f-4f7e-9a57-2b8f3c1d6e40"),
            {[] { return true; }, [] { return std::optional<QString>(QStringLiteral("token")); }, [] {}, {}},
            services.typeRegistry());
        const auto delay = m_openDelay;
        Barbarian::setStoreOpener(
            [delay]() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> {
                co_await app_services::AppServices::instance().clock().sleep(delay);
                co_return std::make_shared<zentrel_barbarian::MemorySettingsStore>();
            });
        app_services::AppServices::instance()
            .typeRegistry()
            .registerPending<zentrel_authentication_token::ZentrelAuthenticationToken>(
                ZentrelAuthenticationToken::createInstance(orvanta::configs::onTokenChecked,
                                                           orvanta::configs::onTokenRemoved));
        auto reset = orvanta::configs::getIt().reset();
        testing_support::finish(reset);
        orvanta::configs::initializeGetIt();
    }

    template <class Holder> bool created() const { return orvanta::configs::getIt().hasInstance<Holder>(); }
    int createdHolders() const {
        return int(created<orvanta::cubits::profile::ProfileCubit>()) +
               int(created<orvanta::cubits::dashboard::DashboardCubit>()) +
               int(created<orvanta::cubits::completed_courses::CompletedCoursesCubit>()) +
               int(created<orvanta::cubits::wallet::WalletCubit>());
    }

private slots:
    void init() {
        m_time = std::make_unique<testing_support::ScopedFakeClock>();
        m_router = std::make_unique<testing_support::FakeNavigator>();
        m_splashCompleted = false;
        start();
        m_time->clock.advance(m_openDelay);
        QVERIFY(app_services::AppServices::instance()
                    .typeRegistry()
                    .isReady<zentrel_authentication_token::ZentrelAuthenticationToken>());
    }
    void cleanup() {
        // The loads a case starts go on after its last check, and some have not even reached the gateway
        // by then. A request still on its way when the gateway goes may stay open in the network layer
        // for minutes, and its caller, holding the client, with it; so every one is answered and taken in
        // while the gateway, the clock and the services are still there.
        for (const auto& weak : std::as_const(m_clients)) {
            if (const std::shared_ptr<ApiBaseHelper> client = weak.lock()) {
                QVERIFY2(QTest::qWaitFor(
                             [&] {
                                 m_gateway->release();
                                 QCoreApplication::sendPostedEvents();
                                 return testing_support::openReplies(*client) == 0;
                             },
                             20000),
                         "a request of the case never ended");
            }
        }
        QCoreApplication::sendPostedEvents();
        m_router.reset();
        m_time.reset();
        m_gateway.reset();
        // With its services gone, nothing may still hold a client of the case.
        for (const auto& weak : std::as_const(m_clients)) {
            QTRY_VERIFY(weak.expired());
        }
        m_clients.clear();
    }

    void withoutTokenOnlyNavigates() {
        store()->checkedToken();
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QCOMPARE(createdHolders(), 0);
    }

    void withTokenThreeLoadsStart() {
        store()->saveToken(signIn(R"({"sub":"7"})"));
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QVERIFY(created<orvanta::cubits::profile::ProfileCubit>());
        QVERIFY(created<orvanta::cubits::dashboard::DashboardCubit>());
        QVERIFY(created<orvanta::cubits::wallet::WalletCubit>());
        // Only its own page's retry link loads it.
        QVERIFY(!created<orvanta::cubits::completed_courses::CompletedCoursesCubit>());
        // The profile of the signed-in learner, the dashboard, and the wallet with its balance are on
        // their way, all at the same time.
        QVERIFY(m_gateway->waitForRequests(4));
        QStringList targets;
        for (const auto& request : m_gateway->requests()) {
            targets << QString::fromLatin1(request.target);
        }
        targets.sort();
        QCOMPARE(targets,
                 QStringList({"/People/api/People/GetById?peopleId=7", "/Wallet/api/Credit/BalanceV2",
                              "/orvanta/api/Basket/UserAllCourseAndPackage", "/orvanta/api/Basket/Wallet"}));
        QCOMPARE(orvanta::configs::getIt().get<orvanta::cubits::profile::ProfileCubit>()->state().status,
                 profile::Status::loading);
        QCOMPARE(orvanta::configs::getIt().get<orvanta::cubits::dashboard::DashboardCubit>()->state().status,
                 dashboard::Status::loading);
        QCOMPARE(orvanta::configs::getIt().get<orvanta::cubits::wallet::WalletCubit>()->state().status,
                 orvanta::cubits::wallet::Status::loading);
    }

    void signOutThenSignInGivesNewHolders() {
        store()->saveToken(signIn(R"({"sub":"7"})"));
        QPointer<orvanta::cubits::profile::ProfileCubit> before =
            orvanta::configs::getIt().get<orvanta::cubits::profile::ProfileCubit>().get();
        QPointer<orvanta::cubits::wallet::WalletCubit> borrowed;
        auto page = std::make_unique<QObject>();
        borrowed = orvanta::configs::GetItHolders().walletCubit(page.get());
        m_router->calls.clear();

        store()->removeToken();
        // The locator is renewed at once; the navigation waits a second.
        QCOMPARE(createdHolders(), 0);
        QVERIFY(orvanta::configs::getIt().isRegistered<orvanta::cubits::profile::ProfileCubit>());
        m_time->clock.advance(999ms);
        QVERIFY(m_router->calls.isEmpty());
        m_time->clock.advance(1ms);
        QCOMPARE(m_router->calls, QStringList({"replace /"}));

        // Dropped, not closed: deleted once nothing holds it; a page's borrowed holder lives on with it.
        runDeferredDeletes();
        QVERIFY(!before);
        QVERIFY(borrowed);
        QCOMPARE(borrowed->state().status, wallet::Status::loading);

        store()->saveToken(signIn(R"({"sub":"8"})"));
        std::shared_ptr<orvanta::cubits::profile::ProfileCubit> after =
            orvanta::configs::getIt().get<orvanta::cubits::profile::ProfileCubit>();
        QVERIFY(after.get() != before.data());
        QCOMPARE(after->state().status, profile::Status::loading);
        QVERIFY(getIt().get<orvanta::cubits::wallet::WalletCubit>().get() != borrowed.data());
        QCOMPARE(getIt().get<orvanta::cubits::wallet::WalletCubit>()->state().status,
                 wallet::Status::loading);

        page.reset();
        runDeferredDeletes();
        QVERIFY(!borrowed);
    }

    void twoUnauthorisedAnswersDoNoHarm() {
        store()->saveToken(signIn(R"({"sub":"7"})"));
        QPointer<orvanta::cubits::dashboard::DashboardCubit> before =
            orvanta::configs::getIt().get<orvanta::cubits::dashboard::DashboardCubit>().get();
        m_router->calls.clear();
        // What the HTTP client does on each 401 answer.
        orvanta::configs::removeStoredToken();
        m_time->clock.advance(300ms);
        orvanta::configs::removeStoredToken();
        m_time->clock.advance(2s);
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QVERIFY(!store()->isTokenAvailable());
        runDeferredDeletes();
        QVERIFY(!before);
        QVERIFY(orvanta::configs::getIt().isRegistered<orvanta::cubits::dashboard::DashboardCubit>());
        store()->saveToken(signIn(R"({"sub":"9"})"));
        QCOMPARE(orvanta::configs::getIt().get<orvanta::cubits::dashboard::DashboardCubit>()->state().status,
                 dashboard::Status::loading);
    }

    void twoUnauthorisedAnswersThroughTheClient() {
        // The HTTP client wired to the token store as the start-up wires it, against a gateway on loopback.
        testing_support::FakeGateway gateway;
        auto unauthorised = testing_support::FakeResponse::json(401, "{}");
        unauthorised.hold = true;
        gateway.on("GET", "/orvanta/api/Basket/Wallet", unauthorised);
        zentrel_network::ApiBaseHelper client(
            gateway.baseUrl(), orvanta::configs::onCaptchaRequired, orvanta::configs::onCustomBehavior,
            QStringLiteral("7c0e5d9a-3b1f-4f7e-9a57-2b8f3c1d6e40"),
            {[] { return orvanta::middleware::storedTokenAvailable(); }, orvanta::configs::storedAccessToken,
             orvanta::configs::removeStoredToken, orvanta::configs::removeStoredTokenIfCurrent});
        const AccessTokenModel model = signIn(R"({"sub":"7"})");
        store()->saveToken(model);
        m_router->calls.clear();

        auto first = client.get(QStringLiteral("/orvanta/api/Basket/Wallet"), true);
        auto second = client.get(QStringLiteral("/orvanta/api/Basket/Wallet"), true);
        QVERIFY(gateway.waitForRequests(2));
        QCOMPARE(gateway.requests().at(1).header("Authorization"), "Bearer " + model.accessToken->toUtf8());
        gateway.release();
        QTRY_VERIFY(first.isReady() && second.isReady());
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, testing_support::finish(first));
        QVERIFY_THROWS_EXCEPTION(UnauthorisedException, testing_support::finish(second));
        QVERIFY(!store()->isTokenAvailable());
        m_time->clock.advance(1s);
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QVERIFY(orvanta::configs::getIt().isRegistered<orvanta::cubits::profile::ProfileCubit>());
    }

    void captchaOpensThroughTheStartUpsOpener() {
        int opened = 0;
        orvanta::configs::onCaptchaRequired(); // nothing set: nothing happens
        app_services::AppServices::instance().setCaptchaDialogOpener([&opened] { ++opened; });
        orvanta::configs::onCaptchaRequired();
        QCOMPARE(opened, 1);
        app_services::AppServices::instance().setCaptchaDialogOpener(nullptr);
    }

    void rootViewWaitsForTheSplashAndTheStorage() {
        // The splash shows until it has completed, and while the storage is still opening.
        start();
        QCOMPARE(orvanta::screens::root::getInitView(), QStringLiteral("/splash"));
        m_splashCompleted = true;
        QCOMPARE(orvanta::screens::root::getInitView(), QStringLiteral("/splash"));
        orvanta::configs::checkedTokenWhenReady();
        QVERIFY(m_router->calls.isEmpty());
        m_time->clock.advance(m_openDelay);
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QCOMPARE(orvanta::screens::root::getInitView(), QStringLiteral("/login"));
        store()->saveToken(signIn(R"({"sub":"7"})"));
        QCOMPARE(orvanta::screens::root::getInitView(), QStringLiteral("/main"));
        // Once open, the confirmation runs at once.
        m_router->calls.clear();
        orvanta::configs::checkedTokenWhenReady();
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
    }

    void httpClientReachesTheStoredToken() {
        QCOMPARE(orvanta::configs::storedAccessToken(), std::nullopt);
        const AccessTokenModel model = signIn(R"({"sub":"7"})");
        store()->saveToken(model);
        QCOMPARE(orvanta::configs::storedAccessToken(), model.accessToken);
    }
};

QTEST_GUILESS_MAIN(TestSessionFlow)
#include "tst_session_flow.moc"
