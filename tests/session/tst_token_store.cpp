// The token store: the claims of the access token, the stored models and the two callbacks.
#include "app_services/app_services.h"
#include "fake_clock.h"
#include "fake_keychain.h"
#include "jwt_fixture.h"
#include "task_helpers.h"

#include "zentrel_authentication_token/jwt_payload.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_barbarian/barbarian.h"
#include "zentrel_barbarian/credential_settings_store.h"
#include "zentrel_barbarian/memory_settings_store.h"
#include "zentrel_network/type_registry.h"

#include <QtTest>

#include <algorithm>

namespace wire = zentrel_network::wire;
using namespace app_services;
using namespace zentrel_authentication_token;
using namespace zentrel_barbarian;
using namespace zentrel_network;

using namespace std::chrono_literals;
using testing_support::jwtWithClaims;
using testing_support::jwtWithPayloadPart;
using zentrel_barbarian::Barbarian;

namespace {

const QByteArray kClaims =
    R"({"nbf":1700000000,"exp":1700003600,"iss":"https://idp","client_id":"pwa",)"
    R"("sub":"42","auth_time":1700000000,"idp":"local","given_name":"زهرا",)"
    R"("family_name":"احمدی","role":["learner"],"need_change_password":false,"jti":"j",)"
    R"("iat":1700000000,"scope":["openid","profile"],"amr":["pwd"]})";

AccessTokenModel modelWithToken(const QString& token) {
    AccessTokenModel model;
    model.accessToken = token;
    model.expiresIn = 3600;
    model.tokenType = QStringLiteral("Bearer");
    model.firstName = QStringLiteral("زهرا");
    model.email = nullptr;
    model.image = 7;
    return model;
}

} // namespace

class TestTokenStore : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing_support::ScopedFakeClock> m_time;
    std::shared_ptr<zentrel_barbarian::SettingsStore> m_settings;
    int m_checked = 0;
    int m_removed = 0;

    // Opens the storage through `opener` and creates the store with two counting callbacks.
    std::shared_ptr<zentrel_authentication_token::ZentrelAuthenticationToken>
    createStore(Barbarian::StoreOpener opener) {
        m_time->restart();
        Barbarian::setStoreOpener(std::move(opener));
        auto creation = ZentrelAuthenticationToken::createInstance([this] { ++m_checked; },
                                                                   [this]() -> QCoro::Task<> {
                                                                       ++m_removed;
                                                                       co_return;
                                                                   });
        m_time->clock.advance(1s);
        return testing_support::finish(creation);
    }
    std::shared_ptr<zentrel_authentication_token::ZentrelAuthenticationToken> createMemoryStore() {
        m_settings = std::make_shared<zentrel_barbarian::MemorySettingsStore>();
        auto settings = m_settings;
        return createStore([settings]() -> QCoro::Task<std::shared_ptr<zentrel_barbarian::SettingsStore>> {
            co_return settings;
        });
    }
    static Barbarian::StoreOpener keychainOpener(std::shared_ptr<testing_support::FakeKeychain> keychain) {
        return [keychain] {
            return zentrel_barbarian::CredentialSettingsStore::open(keychain);
        };
    }

private slots:
    void init() {
        m_time = std::make_unique<testing_support::ScopedFakeClock>();
        m_checked = 0;
        m_removed = 0;
    }
    void cleanup() { m_time.reset(); }

    void payloadDecoding_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("accepted");
        const QByteArray claims = R"({"sub":"42"})";
        // clang-format off
        QTest::newRow("length 4n") << jwtWithClaims(claims, 0) << true;
        QTest::newRow("length 4n+2") << jwtWithClaims(claims, 2) << true;
        QTest::newRow("length 4n+3") << jwtWithClaims(claims, 3) << true;
        QTest::newRow("padded payload")
            << jwtWithPayloadPart(QByteArray(R"({"sub":"42"})").toBase64(QByteArray::Base64UrlEncoding))
            << true;
        const QByteArray whole = testing_support::base64Url(R"({"sub":"42"})");
        QVERIFY(whole.size() % 4 == 0);
        QTest::newRow("length 4n+1") << jwtWithPayloadPart(whole + "A") << false;
        QTest::newRow("two parts") << QString::fromLatin1("a." + whole) << false;
        QTest::newRow("four parts") << QString::fromLatin1("a." + whole + ".b.c") << false;
        QTest::newRow("one part") << QString::fromLatin1(whole) << false;
        QTest::newRow("empty token") << QString() << false;
        QByteArray foreign = whole;
        foreign[2] = '*';
        QTest::newRow("not base64url") << jwtWithPayloadPart(foreign) << false;
        QByteArray standard = testing_support::base64Url(R"({"a":"??>"})");
        QVERIFY(standard.contains('_') || standard.contains('-'));
        standard.replace('_', '/').replace('-', '+');
        QTest::newRow("standard base64 alphabet") << jwtWithPayloadPart(standard) << false;
        QTest::newRow("padding inside") << jwtWithPayloadPart("eyJh=mIiOjF9") << false;
        QTest::newRow("invalid UTF-8")
            << jwtWithPayloadPart(testing_support::base64Url(QByteArray("{\"sub\":\"\xC3\x28\"}"))) << false;
        QTest::newRow("array payload") << jwtWithClaims("[1,2]") << false;
        QTest::newRow("text payload") << jwtWithClaims(R"("claims")") << false;
        QTest::newRow("not JSON") << jwtWithPayloadPart(testing_support::base64Url("sub=42")) << false;
        QTest::newRow("role as one text") << jwtWithClaims(R"({"role":"learner"})") << false;
        QTest::newRow("role with a number") << jwtWithClaims(R"({"role":["a",1]})") << false;
        QTest::newRow("exp as text") << jwtWithClaims(R"({"exp":"1700003600"})") << false;
        QTest::newRow("exp with fraction") << jwtWithClaims(R"({"exp":1.5})") << false;
        QTest::newRow("sub as number") << jwtWithClaims(R"({"sub":42})") << false;
        QTest::newRow("flag as text") << jwtWithClaims(R"({"need_change_password":"false"})") << false;
        // clang-format on
    }
    void payloadDecoding() {
        QFETCH(QString, token);
        QFETCH(bool, accepted);
        auto store = createMemoryStore();
        bool threw = false;
        try {
            store->saveToken(modelWithToken(token));
        } catch (const wire::DecodeError&) {
            threw = true;
        }
        QCOMPARE(!threw, accepted);
        QCOMPARE(m_checked, accepted ? 1 : 0);
        QCOMPARE(m_removed, 0);
        QCOMPARE(store->isTokenAvailable(), accepted);
        QCOMPARE(m_settings->containsKey(ZentrelAuthenticationToken::kAccessTokenModelKey), accepted);
        QCOMPARE(m_settings->containsKey(ZentrelAuthenticationToken::kUserModelKey), accepted);
        if (accepted) {
            QCOMPARE(store->getUserModel()->sub, QStringLiteral("42"));
        }
    }

    void absentAccessTokenIsRefused() {
        auto store = createMemoryStore();
        zentrel_authentication_token::AccessTokenModel model = modelWithToken(QString());
        model.accessToken.reset();
        QVERIFY_THROWS_EXCEPTION(wire::DecodeError, store->saveToken(model));
        QCOMPARE(m_checked, 0);
        QVERIFY(!store->isTokenAvailable());
    }

    void claimsReadIntoTheUserModel() {
        auto store = createMemoryStore();
        store->saveToken(modelWithToken(jwtWithClaims(kClaims)));
        const std::optional<zentrel_authentication_token::UserModel> user = store->getUserModel();
        QVERIFY(user);
        QCOMPARE(user->sub, QStringLiteral("42"));
        QCOMPARE(user->givenName, QStringLiteral("زهرا"));
        QCOMPARE(user->exp, std::optional<qint64>(1700003600));
        QCOMPARE(user->role, std::optional<std::vector<QString>>({QStringLiteral("learner")}));
        QCOMPARE(user->needChangePassword, std::optional<bool>(false));
        QVERIFY(!user->address);
        // Written back in the claims' order, absent members as null.
        QCOMPARE(user->toJson(),
                 QStringLiteral(
                     R"({"nbf":1700000000,"exp":1700003600,"iss":"https://idp","client_id":"pwa",)"
                     R"("sub":"42","auth_time":1700000000,"idp":"local","given_name":"زهرا",)"
                     R"("family_name":"احمدی","address":null,"role":["learner"],"subscriptionlevel":null,)"
                     R"("country":null,"need_change_password":false,"jti":"j","iat":1700000000,)"
                     R"("scope":["openid","profile"],"amr":["pwd"]})"));
    }

    void listsStayAbsentOrEmpty() {
        const UserModel missing = UserModel::fromJson(QStringLiteral(R"({"sub":"1","role":null})"));
        QVERIFY(!missing.role);
        QVERIFY(!missing.scope);
        QVERIFY(!missing.amr);
        const UserModel empty = UserModel::fromJson(QStringLiteral(R"({"role":[],"scope":[],"amr":[]})"));
        QVERIFY(empty.role && empty.role->empty());
        QCOMPARE(UserModel::fromJson(empty.toJson()), empty);
        QCOMPARE(UserModel::fromJson(missing.toJson()), missing);
    }

    void storedModelsReadBackUnchanged() {
        auto store = createMemoryStore();
        zentrel_authentication_token::AccessTokenModel model = modelWithToken(jwtWithClaims(kClaims));
        model.email = "learner@example.com";
        model.image = wire::Json::object({{"url", "https://x/y.png"}});
        store->saveToken(model);
        QCOMPARE(store->getAccessTokenModel()->toJson(), model.toJson());
        QVERIFY(m_settings->getString(ZentrelAuthenticationToken::kAccessTokenModelKey)
                    ->startsWith(QStringLiteral("AccessTokenModel__type__\"{\\\"access_token\\\":")));
        QVERIFY(m_settings->getString(ZentrelAuthenticationToken::kUserModelKey)
                    ->startsWith(QStringLiteral("UserModel__type__\"{\\\"nbf\\\":1700000000,")));
    }

    void unreadableStoredTokenIsNoSignIn_data() {
        QTest::addColumn<QString>("stored");
        // clang-format off
        QTest::newRow("damaged text") << "AccessTokenModel__type__\"{\\\"access_tok";
        QTest::newRow("another form") << "eyJhbGciOi";
        QTest::newRow("a plain text") << "String__type__token";
        QTest::newRow("model of wrong types") << "AccessTokenModel__type__\"{\\\"expires_in\\\":\\\"soon\\\"}\"";
        // clang-format on
    }
    void unreadableStoredTokenIsNoSignIn() {
        QFETCH(QString, stored);
        auto store = createMemoryStore();
        m_settings->setString(ZentrelAuthenticationToken::kAccessTokenModelKey, stored);
        QVERIFY(!store->getAccessTokenModel());
        QVERIFY(!store->isTokenAvailable());
    }

    void checkedTokenRunsTheCallbackEitherWay() {
        auto store = createMemoryStore();
        store->checkedToken();
        QCOMPARE(m_checked, 1);
        store->saveToken(modelWithToken(jwtWithClaims(kClaims)));
        QCOMPARE(m_checked, 2);
        store->checkedToken();
        QCOMPARE(m_checked, 3);
        QCOMPARE(m_removed, 0);
    }

    void removalIsVisibleAtOnceAndRunsOnce() {
        auto keychain = std::make_shared<testing_support::FakeKeychain>();
        auto store = createStore(keychainOpener(keychain));
        store->saveToken(modelWithToken(jwtWithClaims(kClaims)));
        m_time->clock.advance(1s);
        const auto holdsToken = [&keychain] {
            const auto& disk = keychain->disk();
            return std::any_of(disk.cbegin(), disk.cend(),
                               [](const QByteArray& part) { return part.contains("access_token"); });
        };
        QVERIFY(holdsToken());
        store->removeToken();
        // Before the deletion has reached the credential store.
        QVERIFY(keychain->inFlight() > 0);
        QVERIFY(!store->isTokenAvailable());
        QVERIFY(!store->getUserModel());
        QCOMPARE(m_removed, 1);
        // Nothing stored any more: the keys go again, the session is not reset twice.
        store->removeToken();
        QCOMPARE(m_removed, 1);
        // Once the deletions have landed the credential store holds no token either.
        m_time->clock.advance(1s);
        QCOMPARE(keychain->inFlight(), 0);
        QVERIFY(!holdsToken());
    }

    void onlyTheCurrentSignInIsRemovedByAnOldAnswer() {
        auto store = createMemoryStore();
        const QString first = jwtWithClaims(R"({"sub":"1"})");
        const QString second = jwtWithClaims(R"({"sub":"2"})");
        store->saveToken(modelWithToken(first));
        store->removeToken();
        store->saveToken(modelWithToken(second));
        QVERIFY(!store->removeTokenIfCurrent(first));
        QVERIFY(store->isTokenAvailable());
        QCOMPARE(m_removed, 1);
        QVERIFY(store->removeTokenIfCurrent(second));
        QVERIFY(!store->isTokenAvailable());
        QCOMPARE(m_removed, 2);
    }

    void restartedAppFindsTheLastSignIn() {
        auto keychain = std::make_shared<testing_support::FakeKeychain>();
        {
            auto store = createStore(keychainOpener(keychain));
            store->saveToken(modelWithToken(jwtWithClaims(R"({"sub":"first"})")));
            store->removeToken();
            store->saveToken(modelWithToken(jwtWithClaims(R"({"sub":"second"})")));
            m_time->clock.advance(5s);
        }
        // The next run: a new process state over the same credential store.
        auto restarted = createStore(
            keychainOpener(std::make_shared<testing_support::FakeKeychain>(keychain->sharedDisk())));
        QVERIFY(restarted->isTokenAvailable());
        QCOMPARE(restarted->getUserModel()->sub, QStringLiteral("second"));
        QCOMPARE(restarted->getAccessTokenModel()->toJson(),
                 modelWithToken(jwtWithClaims(R"({"sub":"second"})")).toJson());
        // No text of the sign-in is kept outside the credential store's items.
        for (auto it = keychain->disk().cbegin(); it != keychain->disk().cend(); ++it) {
            QVERIFY(it.key().startsWith(QStringLiteral("settings")));
        }
    }

    void storeIsPendingUntilItsStorageIsOpen() {
        auto keychain = std::make_shared<testing_support::FakeKeychain>();
        m_time->restart();
        Barbarian::setStoreOpener(keychainOpener(keychain));
        zentrel_network::TypeRegistry registry;
        registry.registerPending<zentrel_authentication_token::ZentrelAuthenticationToken>(
            ZentrelAuthenticationToken::createInstance([] {}, []() -> QCoro::Task<> { co_return; }));
        bool ready = false;
        registry.whenFinished<zentrel_authentication_token::ZentrelAuthenticationToken>(
            [&] { ready = true; });
        QVERIFY_THROWS_EXCEPTION(zentrel_network::RegistryError, registry.get<ZentrelAuthenticationToken>());
        QVERIFY(!ready);
        m_time->clock.advance(1s);
        QVERIFY(ready);
        QVERIFY(!registry.get<ZentrelAuthenticationToken>()->isTokenAvailable());
    }
};

QTEST_GUILESS_MAIN(TestTokenStore)
#include "tst_token_store.moc"
