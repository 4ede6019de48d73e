// The session callbacks with the real token store and service locator, a fake router and a fake clock.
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

using namespace std::chrono_literals;
using orvanta::cubits::wallet::WalletCubit;
namespace wallet = orvanta::cubits::wallet;
using zentrel::Barbarian;
using zentrel::TypeRegistry;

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
    std::chrono::milliseconds m_openDelay = 50ms;
    bool m_splashCompleted = false;

    std::shared_ptr<ZentrelAuthenticationToken> store() {
        return TypeRegistry::app().get<ZentrelAuthenticationToken>();
    }

    // What main does: the token store pending on a storage that takes a while to open, the HTTP client
    // (here to a gateway that holds the holders' loads) and the locator.
    void start() {
        TypeRegistry::app().clear();
        m_gateway = std::make_unique<testing_support::FakeGateway>();
        auto held = testing_support::FakeResponse::json(200, "{}");
        held.hold = true;
        m_gateway->on("GET", "/orvanta/api/Basket/Wallet", held);
        m_gateway->on("GET", "/Wallet/api/Credit/BalanceV2", held);
        ApiBaseHelper::initialize(m_gateway->baseUrl(), onCaptchaRequired, onCustomBehavior,
                                  QStringLiteral("7c0e5d9a-3b1f-4f7e-9a57-2b8f3c1d6e40"),
                                  {orvanta::storedTokenAvailable, orvanta::storedAccessToken,
                                   orvanta::removeStoredToken, orvanta::removeStoredTokenIfCurrent},
                                  TypeRegistry::app());
        Barbarian::resetForTesting();
        const auto delay = m_openDelay;
        Barbarian::setStoreOpener([delay]() -> QCoro::Task<std::shared_ptr<zentrel::SettingsStore>> {
            co_await zentrel::Clock::app().sleep(delay);
            co_return std::make_shared<zentrel::MemorySettingsStore>();
        });
        TypeRegistry::app().registerPending<ZentrelAuthenticationToken>(
            ZentrelAuthenticationToken::createInstance(onTokenChecked, onTokenRemoved));
        auto reset = getIt().reset();
        testing_support::finish(reset);
        initializeGetIt();
    }

    template <class Holder> bool created() const { return getIt().hasInstance<Holder>(); }
    int createdHolders() const {
        return int(created<ProfileCubit>()) + int(created<DashboardCubit>()) +
               int(created<CompletedCoursesCubit>()) + int(created<WalletCubit>());
    }

private slots:
    void init() {
        m_time = std::make_unique<testing_support::ScopedFakeClock>();
        m_router = std::make_unique<testing_support::FakeNavigator>();
        m_splashCompleted = false;
        orvanta::setSplashCompleted([this] { return m_splashCompleted; });
        start();
        m_time->clock.advance(m_openDelay);
        QVERIFY(TypeRegistry::app().isReady<ZentrelAuthenticationToken>());
    }
    void cleanup() {
        orvanta::setSplashCompleted(nullptr);
        TypeRegistry::app().clear();
        m_gateway.reset();
        Barbarian::resetForTesting();
        m_router.reset();
        m_time.reset();
    }

    void withoutTokenOnlyNavigates() {
        store()->checkedToken();
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QCOMPARE(createdHolders(), 0);
    }

    void withTokenThreeLoadsStart() {
        store()->saveToken(signIn(R"({"sub":"7"})"));
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QVERIFY(created<ProfileCubit>());
        QVERIFY(created<DashboardCubit>());
        QVERIFY(created<WalletCubit>());
        // Only its own page's retry link loads it.
        QVERIFY(!created<CompletedCoursesCubit>());
        // The wallet and the balance are asked for together: both requests arrive while both are held.
        const auto walletRequests = [this] {
            QStringList targets;
            for (const auto& request : m_gateway->requests()) {
                if (request.target.contains("Wallet")) {
                    targets << QString::fromLatin1(request.target);
                }
            }
            targets.sort();
            return targets;
        };
        QTRY_COMPARE(walletRequests(),
                     QStringList({"/Wallet/api/Credit/BalanceV2", "/orvanta/api/Basket/Wallet"}));
        QCOMPARE(getIt().get<WalletCubit>()->state().status, wallet::Status::loading);
    }

    void signOutThenSignInGivesNewHolders() {
        store()->saveToken(signIn(R"({"sub":"7"})"));
        QPointer<ProfileCubit> before = getIt().get<ProfileCubit>().get();
        QPointer<WalletCubit> borrowed;
        auto page = std::make_unique<QObject>();
        borrowed = GetItHolders().walletCubit(page.get());
        m_router->calls.clear();

        store()->removeToken();
        // The locator is renewed at once; the navigation waits a second.
        QCOMPARE(createdHolders(), 0);
        QVERIFY(getIt().isRegistered<ProfileCubit>());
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
        std::shared_ptr<ProfileCubit> after = getIt().get<ProfileCubit>();
        QVERIFY(after.get() != before.data());
        QCOMPARE(after->state().status, profile::Status::loading);
        QVERIFY(getIt().get<WalletCubit>().get() != borrowed.data());
        QCOMPARE(getIt().get<WalletCubit>()->state().status, wallet::Status::loading);

        page.reset();
        runDeferredDeletes();
        QVERIFY(!borrowed);
    }

    void twoUnauthorisedAnswersDoNoHarm() {
        store()->saveToken(signIn(R"({"sub":"7"})"));
        QPointer<DashboardCubit> before = getIt().get<DashboardCubit>().get();
        m_router->calls.clear();
        // What the HTTP client does on each 401 answer.
        orvanta::removeStoredToken();
        m_time->clock.advance(300ms);
        orvanta::removeStoredToken();
        m_time->clock.advance(2s);
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QVERIFY(!store()->isTokenAvailable());
        runDeferredDeletes();
        QVERIFY(!before);
        QVERIFY(getIt().isRegistered<DashboardCubit>());
        store()->saveToken(signIn(R"({"sub":"9"})"));
        QCOMPARE(getIt().get<DashboardCubit>()->state().status, dashboard::Status::loading);
    }

    void twoUnauthorisedAnswersThroughTheClient() {
        // The HTTP client wired to the token store as the start-up wires it, against a gateway on loopback.
        testing_support::FakeGateway gateway;
        auto unauthorised = testing_support::FakeResponse::json(401, "{}");
        unauthorised.hold = true;
        gateway.on("GET", "/orvanta/api/Basket/Wallet", unauthorised);
        ApiBaseHelper client(gateway.baseUrl(), onCaptchaRequired, onCustomBehavior,
                             QStringLiteral("7c0e5d9a-3b1f-4f7e-9a57-2b8f3c1d6e40"),
                             {orvanta::storedTokenAvailable, orvanta::storedAccessToken,
                              orvanta::removeStoredToken, orvanta::removeStoredTokenIfCurrent});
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
        QVERIFY(getIt().isRegistered<ProfileCubit>());
    }

    void captchaOpensThroughTheStartUpsOpener() {
        int opened = 0;
        onCaptchaRequired(); // nothing set: nothing happens
        orvanta::setCaptchaDialogOpener([&opened] { ++opened; });
        onCaptchaRequired();
        QCOMPARE(opened, 1);
        orvanta::setCaptchaDialogOpener(nullptr);
    }

    void rootViewWaitsForTheSplashAndTheStorage() {
        // The splash shows until it has completed, and while the storage is still opening.
        start();
        QCOMPARE(getInitView(), QStringLiteral("/splash"));
        m_splashCompleted = true;
        QCOMPARE(getInitView(), QStringLiteral("/splash"));
        orvanta::checkedTokenWhenReady();
        QVERIFY(m_router->calls.isEmpty());
        m_time->clock.advance(m_openDelay);
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
        QCOMPARE(getInitView(), QStringLiteral("/login"));
        store()->saveToken(signIn(R"({"sub":"7"})"));
        QCOMPARE(getInitView(), QStringLiteral("/main"));
        // Once open, the confirmation runs at once.
        m_router->calls.clear();
        orvanta::checkedTokenWhenReady();
        QCOMPARE(m_router->calls, QStringList({"replace /"}));
    }

    void httpClientReachesTheStoredToken() {
        QCOMPARE(orvanta::storedAccessToken(), std::nullopt);
        const AccessTokenModel model = signIn(R"({"sub":"7"})");
        store()->saveToken(model);
        QCOMPARE(orvanta::storedAccessToken(), model.accessToken);
    }
};

QTEST_GUILESS_MAIN(TestSessionFlow)
#include "tst_session_flow.moc"
