// WalletCubit: the wallet and balance joined, the two browser hand-offs, and loads and hand-offs that
// overlap. The join and the overlaps run against replies completed by hand; the hand-offs run through
// the real client against the fake gateway and hand their addresses to a fake browser.
#include "manual_reply.h"

#include "fake_clock.h"
#include "fake_gateway.h"
#include "models/await_task.h"
#include "widgets/stdout_capture.h"

#include "app_services/app_services.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/wallet/wallet_cubit.h"

#include "engine/service_registry.h"
#include "engine/services/url_launcher_service.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/wire/json.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

using namespace orvanta::models;
using namespace zentrel_network;
using orvanta::cubits::wallet::Status;
using orvanta::cubits::wallet::WalletCubit;
using orvanta::cubits::wallet::WalletState;
using testing_support::FakeGateway;
using testing_support::FakeResponse;
using wallet_test::ManualReplies;

namespace {

// Client id for the shared client in handOffs.
const QString kClientId = QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3");
// The path both hand-offs post to; only the key in the body tells them apart.
const QByteArray kInteractiveToken = "/idp/Account/GetInteractiveTokenUrl";

// The models are shared const pointers, so a test can check that the state holds the very object
// it answered with.
WalletState::Wallet walletAnswer() {
    return std::make_shared<const WalletModel>(WalletModel::fromJson(
        QStringLiteral(R"({"data":{"output":{"orders":[{"id":7101,"status":2,"isInstallment":false}]}}})")));
}

WalletState::Balance balanceAnswer() {
    return std::make_shared<const BalanceModel>(BalanceModel::fromJson(
        QStringLiteral(R"({"data":{"balances":[{"id":1,"availableBalance":250000}]}})")));
}

// Only the url is set; this is what a browser reply completes with.
std::shared_ptr<const OpenBrowserModel> browserAnswer(const QString& url) {
    auto model = std::make_shared<OpenBrowserModel>();
    model->url = url;
    return model;
}

// {"url": url}, the interactive-token answer.
QByteArray urlAnswer(const char* url) {
    // Builds {"url": url}. Rows that need the url nested under "data" or inside an array build
    // their bodies separately.
    return wire::encode(wire::Json{{"url", url}});
}

// arg() inserts the message unescaped, so messages passed here must not contain quotes or
// backslashes.
HttpReply replyWithMessage(int status, const QString& message) {
    HttpReply reply;
    reply.status = status;
    reply.body = QStringLiteral(R"({"message":"%1"})").arg(message).toUtf8();
    return reply;
}

// How one of the two load requests ends.
enum class Outcome { answer, serverError, clientError, unreadable };

// Records each URL it is asked to open and reports success, so an address the hand-off refuses
// shows up only as missing from `launched`.
class FakeUrlLauncher final : public engine::UrlLauncherService {
public:
    QList<QUrl> launched;
    QCoro::Task<bool> launch(QUrl url) override {
        launched.append(url);
        co_return true;
    }
};

// The holder with requests answered by hand; what it hands to the browser and the toasts is recorded.
struct ManualFixture {
    // One queue per request kind. Each request the holder makes adds a waiting reply, so count()
    // equals the number of requests made so far.
    ManualReplies<WalletState::Wallet> wallets;
    ManualReplies<WalletState::Balance> balances;
    ManualReplies<std::shared_ptr<const OpenBrowserModel>> browserAnswers;
    QStringList browserKeys;
    // Every address given to the opener is kept, an empty optional included.
    std::vector<std::optional<QString>> opened;
    QStringList toasts;
    // A copy of the state after each stateChanged, so a test can count and inspect every step.
    std::vector<WalletState> states;
    std::unique_ptr<WalletCubit> cubit;

    ManualFixture() {
        // The three requests in the order Requests takes them: wallet, balance, and the browser
        // address by key.
        WalletCubit::Requests requests{[this] { return wallets.next(); }, [this] { return balances.next(); },
                                       [this](QString key) {
                                           browserKeys << key;
                                           return browserAnswers.next();
                                       }};
        cubit = std::make_unique<WalletCubit>(WalletCubit::Services{
            std::move(requests),
            [this](std::optional<QString> address) { opened.push_back(std::move(address)); },
            [this](const QString& message) {
                toasts << message;
            }});
        // The cubit is the context object, so this connection goes when the cubit is destroyed and
        // late changes add nothing to `states`.
        QObject::connect(cubit.get(), &WalletCubit::stateChanged, cubit.get(),
                         [this] { states.push_back(cubit->state()); });
    }

    // Ends one reply as the outcome says; `answer` is used only for Outcome::answer. Completing or
    // failing resumes the holder's waiting coroutine before this returns, so the caller can check
    // state immediately afterwards.
    template <class Reply, class Answer> static void settle(Reply& reply, Outcome outcome, Answer answer) {
        switch (outcome) {
        case Outcome::answer:
            reply.complete(std::move(answer));
            break;
        case Outcome::serverError:
            reply.fail(ServerErrorException(replyWithMessage(500, QStringLiteral("سرور در دسترس نیست"))));
            break;
        case Outcome::clientError:
            reply.fail(ClientErrorException(replyWithMessage(400, QStringLiteral("درخواست نادرست"))));
            break;
        case Outcome::unreadable:
            reply.fail(wire::DecodeError("not an object"));
            break;
        }
    }
};

} // namespace

// Registers Outcome with the meta-type system so it can be a QTest column.
Q_DECLARE_METATYPE(Outcome)

class TestWalletCubit : public QObject {
    Q_OBJECT

private slots:
    // Both requests are sent before either answers; the page changes once, after the second answer,
    // whichever comes first and whatever they are.
    void joinsTheTwoAnswers_data() {
        // Selects which of the two replies is settled first.
        QTest::addColumn<bool>("walletFirst");
        QTest::addColumn<Outcome>("wallet");
        QTest::addColumn<Outcome>("balance");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("message");
        // The exact text the join writes to stdout; empty when both requests answer.
        QTest::addColumn<QByteArray>("line");

        const QString serverMessage = QStringLiteral("سرور در دسترس نیست");
        const QString clientMessage = QStringLiteral("درخواست نادرست");
        // clang-format off
        QTest::newRow("wallet first, then balance") << true << Outcome::answer << Outcome::answer << Status::loaded << QString() << QByteArray();
        QTest::newRow("balance first, then wallet") << false << Outcome::answer << Outcome::answer << Status::loaded << QString() << QByteArray();
        // The wallet's server error wins whichever reply comes first. When both fail, the wallet's
        // message is used. A decode error carries no message, so an unreadable wallet alongside a
        // 400 balance shows the balance's message, and an unreadable wallet alone shows none.
        QTest::newRow("wallet 500 first, balance answers") << true << Outcome::serverError << Outcome::answer << Status::failure << serverMessage << QByteArray("=> ServerErrorException, HTTP 500\n");
        QTest::newRow("balance answers first, wallet 500") << false << Outcome::serverError << Outcome::answer << Status::failure << serverMessage << QByteArray("=> ServerErrorException, HTTP 500\n");
        QTest::newRow("both fail: the wallet's message") << true << Outcome::serverError << Outcome::clientError << Status::failure << serverMessage << QByteArray("=> ServerErrorException, HTTP 500\n");
        QTest::newRow("wallet unreadable, balance 400: the request error's") << true << Outcome::unreadable << Outcome::clientError << Status::failure << clientMessage << QByteArray("=> ClientErrorException, HTTP 400\n");
        QTest::newRow("only the wallet unreadable: no message") << false << Outcome::unreadable << Outcome::answer << Status::failure << QString() << QByteArray("=> DecodeError: the answer cannot be read\n");
        // clang-format on
    }
    void joinsTheTwoAnswers() {
        QFETCH(bool, walletFirst);
        QFETCH(Outcome, wallet);
        QFETCH(Outcome, balance);
        QFETCH(Status, status);
        QFETCH(QString, message);
        QFETCH(QByteArray, line);

        ManualFixture f;
        // Capture starts before getData so that any line the join writes is seen.
        StdoutCapture out;
        f.cubit->getData();
        // getData sends both requests synchronously, before either reply settles.
        QCOMPARE(f.wallets.count(), 1);
        QCOMPARE(f.balances.count(), 1);
        QVERIFY(f.wallets.last().isWaiting());
        QVERIFY(f.balances.last().isWaiting());

        const WalletState::Wallet walletModel = walletAnswer();
        const WalletState::Balance balanceModel = balanceAnswer();
        if (walletFirst) {
            ManualFixture::settle(f.wallets.last(), wallet, walletModel);
        } else {
            ManualFixture::settle(f.balances.last(), balance, balanceModel);
        }
        // One answer is in: nothing shows yet.
        QVERIFY(f.states.empty());
        // No stateChanged has been emitted since construction, and the state still equals a
        // default WalletState.
        QCOMPARE(f.cubit->state(), WalletState());
        if (walletFirst) {
            ManualFixture::settle(f.balances.last(), balance, balanceModel);
        } else {
            ManualFixture::settle(f.wallets.last(), wallet, walletModel);
        }

        QCOMPARE(f.cubit->state().status, status);
        QCOMPARE(f.cubit->state().failureMessageText(), message);
        QCOMPARE(out.text(), line);
        if (status == Status::loaded) {
            QCOMPARE(f.states.size(), std::size_t(1));
            // QCOMPARE on shared pointers compares the pointers, so the state must hold the same
            // model objects, not copies.
            QCOMPARE(f.cubit->state().walletModel, walletModel);
            QCOMPARE(f.cubit->state().balanceModel, balanceModel);
            // Locks the text form of a loaded state, with both button statuses and the failure
            // message printed as null.
            QCOMPARE(f.cubit->state().toString(),
                     QStringLiteral("WalletState(status: Status.loaded, openTransactionDetailsStatus: null, "
                                    "openLastInvoicePaymentStatus: null, failureMessage: null, walletModel: "
                                    "WalletModel, balanceModel: BalanceModel)"));
        } else {
            // The failure, then its message when it has one; the answers that did come are not kept.
            QCOMPARE(f.states.size(), std::size_t(message.isEmpty() ? 1 : 2));
            QCOMPARE(f.states.front().status, Status::failure);
            QVERIFY(!f.states.front().failureMessage);
            // A model that did arrive is dropped when the other request fails.
            QVERIFY(!f.cubit->state().walletModel);
            QVERIFY(!f.cubit->state().balanceModel);
        }
    }

    // A retry after a failure loads both again and shows the new answers.
    void retryAfterAFailureLoadsBothAgain() {
        ManualFixture f;
        f.cubit->getData();
        // The first load fails on the wallet's 500 while the balance answers.
        f.wallets.last().fail(ServerErrorException(replyWithMessage(500, QStringLiteral("خطا"))));
        f.balances.last().complete(balanceAnswer());
        QCOMPARE(f.cubit->state().status, Status::failure);

        f.cubit->getData();
        QCOMPARE(f.cubit->state().status, Status::loading);
        // The message stays while it loads again.
        QCOMPARE(f.cubit->state().failureMessageText(), QStringLiteral("خطا"));
        QCOMPARE(f.wallets.count(), 2);
        QCOMPARE(f.balances.count(), 2);
        // The replies are completed in the reverse order, and they still join into a single loaded
        // state.
        f.balances.last().complete(balanceAnswer());
        f.wallets.last().complete(walletAnswer());
        QCOMPARE(f.cubit->state().status, Status::loaded);
        QVERIFY(f.cubit->state().walletModel);
    }

    // The two buttons' spinners belong to their own hand-offs.
    void eachButtonsSpinnerIsItsOwn() {
        ManualFixture f;
        // Only the transaction-details status starts loading. The payment status stays empty, not
        // just "not loading".
        f.cubit->openTransActionDetails();
        QVERIFY(f.cubit->state().transactionDetailsLoading());
        QVERIFY(!f.cubit->state().lastInvoicePaymentLoading());
        QVERIFY(!f.cubit->state().openLastInvoicePaymentStatus);

        f.cubit->openLastInvoicePayment();
        // The browser requests carry their keys in the order the buttons were pressed.
        QCOMPARE(f.browserKeys, QStringList({"TransactionDetails", "LastInvoicePayment"}));
        QVERIFY(f.cubit->state().transactionDetailsLoading());
        QVERIFY(f.cubit->state().lastInvoicePaymentLoading());

        // Reply index 1 belongs to the payment, the second request, so finishing it first must not
        // clear the transaction spinner.
        f.browserAnswers.at(1).complete(browserAnswer(QStringLiteral("https://pay.example.com/p")));
        QVERIFY(f.cubit->state().transactionDetailsLoading());
        QCOMPARE(f.cubit->state().openLastInvoicePaymentStatus, Status::loaded);

        // A failed hand-off still ends in loaded, shows its message as a toast and opens nothing,
        // so the one opened address is the payment's.
        f.browserAnswers.at(0).fail(ServerErrorException(replyWithMessage(500, QStringLiteral("خطا"))));
        QCOMPARE(f.cubit->state().openTransactionDetailsStatus, Status::loaded);
        QCOMPARE(f.cubit->state().openLastInvoicePaymentStatus, Status::loaded);
        QCOMPARE(f.toasts, QStringList({"خطا"}));
        QCOMPARE(f.opened.size(), std::size_t(1));
        // Neither hand-off touched the page's load.
        QCOMPARE(f.cubit->state().status, Status::loading);
    }

    // A load and a hand-off in flight together: whichever ends first, both results survive.
    void aLoadAndAHandOffOverlap_data() {
        QTest::addColumn<bool>("handOffEndsFirst");
        QTest::newRow("hand-off ends first") << true;
        QTest::newRow("load ends first") << false;
    }
    void aLoadAndAHandOffOverlap() {
        QFETCH(bool, handOffEndsFirst);
        ManualFixture f;
        f.cubit->getData();
        f.cubit->openLastInvoicePayment();
        const WalletState::Wallet walletModel = walletAnswer();
        const WalletState::Balance balanceModel = balanceAnswer();
        // The join completes on the balance reply, the second of the two.
        const auto endLoad = [&] {
            f.wallets.last().complete(walletModel);
            f.balances.last().complete(balanceModel);
        };
        const auto endHandOff = [&] {
            f.browserAnswers.last().complete(browserAnswer(QStringLiteral("https://pay.example.com/p")));
        };

        if (handOffEndsFirst) {
            endHandOff();
            // The finished hand-off has not changed the page's loading status.
            QCOMPARE(f.cubit->state().status, Status::loading);
            QCOMPARE(f.cubit->state().openLastInvoicePaymentStatus, Status::loaded);
            endLoad();
        } else {
            endLoad();
            QCOMPARE(f.cubit->state().status, Status::loaded);
            // The finished load has kept the payment spinner running.
            QVERIFY(f.cubit->state().lastInvoicePaymentLoading());
            endHandOff();
        }
        QCOMPARE(f.cubit->state().status, Status::loaded);
        QCOMPARE(f.cubit->state().walletModel, walletModel);
        QCOMPARE(f.cubit->state().balanceModel, balanceModel);
        QCOMPARE(f.cubit->state().openLastInvoicePaymentStatus, Status::loaded);
        // The transaction button was never pressed, so its status is still empty.
        QVERIFY(!f.cubit->state().openTransactionDetailsStatus);
        QCOMPARE(f.opened.size(), std::size_t(1));
    }

    // A holder dropped at sign-out is never reached by its late replies.
    void lateRepliesAfterTheHolderIsGone() {
        // Three requests are left pending when the holder is destroyed.
        ManualFixture f;
        f.cubit->getData();
        f.cubit->openTransActionDetails();
        f.cubit.reset();
        // Cleared after the reset, so only changes after destruction would be counted.
        f.states.clear();
        StdoutCapture out;
        // Each completion resumes a coroutine the destroyed holder started. The checks below show
        // that no state, toast or opened address comes of it.
        f.wallets.last().complete(walletAnswer());
        f.balances.last().fail(ServerErrorException(replyWithMessage(500, QStringLiteral("خطا"))));
        f.browserAnswers.last().fail(ServerErrorException(replyWithMessage(500, QStringLiteral("خطا"))));
        QVERIFY(f.states.empty());
        QVERIFY(f.toasts.isEmpty());
        QVERIFY(f.opened.empty());
        // The join still writes its line: it ends before it knows the holder is gone.
        QCOMPARE(out.text(), QByteArray("=> ServerErrorException, HTTP 500\n"));
    }

    // Through the real client and the fake gateway: what the answer of the interactive-token request
    // does with the browser, the button and the toasts. The address is a credential: nothing the hand-off
    // writes carries it.
    void handOffs_data() {
        // true posts the LastInvoicePayment key; false posts TransactionDetails.
        QTest::addColumn<bool>("payment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("launched");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QByteArray>("line");

        // The line written when an address's scheme is refused; no toast goes with it.
        const QByteArray refused =
            QStringLiteral("🐞 🐞 🐞  string extension : error on open link by default browser  🐞 🐞 🐞\n")
                .toUtf8();
        // clang-format off
        QTest::newRow("https opens once") << true << 200 << urlAnswer("https://pay.example.com/invoice?ticket=s3cr3t") << QStringList({"https://pay.example.com/invoice?ticket=s3cr3t"}) << QStringList() << QByteArray();
        QTest::newRow("transactions over https") << false << 200 << urlAnswer("https://pay.example.com/tx?ticket=s3cr3t") << QStringList({"https://pay.example.com/tx?ticket=s3cr3t"}) << QStringList() << QByteArray();
        QTest::newRow("no url opens nothing") << true << 200 << wire::encode(wire::Json{{"data", wire::Json::parse(urlAnswer("https://pay.example.com/").toStdString())}}) << QStringList() << QStringList() << QByteArray();
        QTest::newRow("file refused") << true << 200 << urlAnswer("file:///etc/passwd") << QStringList() << QStringList() << refused;
        QTest::newRow("javascript refused") << false << 200 << urlAnswer("javascript:alert(1)") << QStringList() << QStringList() << refused;
        QTest::newRow("request error: a toast") << true << 503 << QByteArray(R"({"message":"درگاه پرداخت در دسترس نیست"})") << QStringList() << QStringList({"درگاه پرداخت در دسترس نیست"}) << QByteArray("=> ServerErrorException, HTTP 503\n");
        QTest::newRow("unreadable answer: no toast") << false << 200 << wire::encode(wire::Json::array({"https://pay.example.com/"})) << QStringList() << QStringList() << QByteArray("=> DecodeError: the answer cannot be read\n");
        // Failed answers that carry the credential: the line names the kind and the status, never the body.
        QTest::newRow("refusal carrying the ticket") << true << 403 << wire::encode(wire::Json{{"message", "دسترسی ندارید"}, {"url", "https://pay.example.com/invoice?ticket=s3cr3t"}}) << QStringList() << QStringList({"دسترسی ندارید"}) << QByteArray("=> UnauthorisedException, HTTP 403\n");
        // A 502 body with no message falls back to ServerErrorException's default message, taken
        // here from an empty reply.
        QTest::newRow("server error carrying the ticket") << false << 502 << urlAnswer("https://pay.example.com/tx?ticket=s3cr3t") << QStringList() << QStringList({ServerErrorException(HttpReply()).message()}) << QByteArray("=> ServerErrorException, HTTP 502\n");
        QTest::newRow("unreadable answer carrying the ticket") << true << 200 << wire::encode(wire::Json::array({"https://pay.example.com/invoice?ticket=s3cr3t"})) << QStringList() << QStringList() << QByteArray("=> DecodeError: the answer cannot be read\n");
        // clang-format on
    }
    void handOffs() {
        QFETCH(bool, payment);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, launched);
        QFETCH(QStringList, toasts);
        QFETCH(QByteArray, line);

        // The application's wiring, with only the toasts recorded here.
        testing_support::ScopedFakeClock time;
        app_services::AppServices& services = app_services::AppServices::instance();
        FakeGateway gateway;
        gateway.on("POST", kInteractiveToken, FakeResponse::json(status, body));
        // Sets up the shared client on this gateway, with the same stored-token source as the
        // manual tests, so the wiring from AppServices sends its requests here.
        ApiBaseHelper::initialize(
            gateway.baseUrl(), [] {}, [](const CustomBehaviorModel&) {}, kClientId,
            {[] { return true; }, [] { return QStringLiteral("token"); }, [] {}, {}},
            services.typeRegistry());
        engine::ServiceRegistry platform;
        FakeUrlLauncher browser;
        // The hand-off reaches the browser through this registry, which AppServices is given
        // below.
        platform.add<engine::UrlLauncherService>(&browser);
        services.setPlatformServices(&platform);

        QStringList shown;
        // The application's own wiring is used; only showError is replaced, so toasts are
        // recorded.
        WalletCubit::Services wiring = WalletCubit::Services::from(services);
        wiring.showError = [&shown](const QString& message) {
            shown << message;
        };
        WalletCubit cubit(std::move(wiring));
        StdoutCapture out;
        // The hand-off task is awaited directly, so every check below runs after the whole
        // hand-off has ended.
        models_test::awaitTask(cubit.handOff(payment ? WalletCubit::HandOff::lastInvoicePayment
                                                     : WalletCubit::HandOff::transactionDetails));
        const QByteArray written = out.text();

        const QByteArray paymentKey = R"({"key":"LastInvoicePayment"})";
        const QByteArray transactionsKey = R"({"key":"TransactionDetails"})";
        // Exactly one request is made per hand-off, and its body holds only the key.
        QCOMPARE(gateway.requestCount(), 1);
        QCOMPARE(gateway.requests().at(0).body, payment ? paymentKey : transactionsKey);
        QStringList opened;
        for (const QUrl& url : browser.launched) {
            opened << url.toString();
        }
        QCOMPARE(opened, launched);
        QCOMPARE(shown, toasts);
        QCOMPARE(written, line);
        // The written text must not contain the ticket value, even for failed or unreadable
        // answers that carry it.
        QVERIFY(!written.contains("s3cr3t"));
        const WalletState& state = cubit.state();
        // The pressed button's status ends loaded whatever the answer. The other button stays
        // empty, and the page stays loading because getData was never called.
        QCOMPARE(payment ? state.openLastInvoicePaymentStatus : state.openTransactionDetailsStatus,
                 Status::loaded);
        QVERIFY(!(payment ? state.openTransactionDetailsStatus : state.openLastInvoicePaymentStatus));
        QCOMPARE(state.status, Status::loading);
    }
};

// The holder and its requests need no GUI, so no GUI application is created.
QTEST_GUILESS_MAIN(TestWalletCubit)
#include "tst_wallet_cubit.moc"
