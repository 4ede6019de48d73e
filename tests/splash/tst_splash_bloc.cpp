/*
 * Tests the splash holder end to end on a fake clock. Fixture wires fakes for the platform
 * version, the version gateway, the dialog presenter, the browser and the token check into
 * SplashBloc. The tests then advance time and compare the recorded states and callbacks with the
 * expected ones. The main table traces one start: {loading} from the constructor, then
 * startAnimation and one request after one second, and the answer 300 ms later. That ends in a
 * dialog, in completion one second after the decision, or in failure with an optional message.
 * Further cases cover reload after failure, two reloads in a row, dropping the holder mid-request,
 * and the build's own version.
 */
#include "orvanta/cubits/splash/build_version_service.h"
#include "orvanta/cubits/splash/splash_bloc.h"

#include "orvanta/cubits/splash/dialog_update_software.h"

#include "fake_clock.h"
#include "zentrel_network/http_exception_advanced.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <vector>

using namespace orvanta::cubits::splash;
using namespace zentrel_network;

using namespace orvanta::models;

using namespace std::chrono_literals;

namespace {

// Delay the fake gateway waits before answering. Added to the one-second wait before the request,
// it puts the answer at 1300 ms after start, which versionCheck checks.
constexpr auto kRequestTime = 300ms;

// Which exception the fake gateway throws instead of answering; none means it parses answerBody.
enum class RequestError { none, serverMessage, noInternet, customBehaviour };
// The dialog a table row expects the presenter to receive.
enum class Dialog { none, optional, forced };
// How a row must end: completed with one token check, held by the open forced dialog, or in a
// failure state.
enum class Outcome { completes, staysWithDialog, fails };

// Version service that always gives the same product version text. It is parsed through
// PackageInfo::fromProductVersion, so a row can give a version without a build number.
class FixedVersionService final : public ApplicationVersionService {
public:
    explicit FixedVersionService(QString text)
        : m_text(std::move(text)) {}
    QCoro::Task<orvanta::cubits::splash::PackageInfo> fromPlatform() override {
        co_return PackageInfo::fromProductVersion(m_text);
    }

private:
    QString m_text;
};

// Keeps every dialog it is given and whether it asked to close.
class FakeDialogPresenter final : public UpdateDialogPresenter {
public:
    // Takes ownership of each dialog so it outlives the call, and records the dialog's address
    // when it emits closeRequested. The connection's context object is the dialog itself.
    void present(std::unique_ptr<orvanta::cubits::splash::DialogUpdateSoftWare> dialog) override {
        auto* shown = dialog.get();
        QObject::connect(shown, &DialogUpdateSoftWare::closeRequested, shown,
                         [this, shown] { closed.push_back(shown); });
        dialogs.push_back(std::move(dialog));
    }
    // Compares addresses only; true once the dialog has asked to close at least once.
    [[nodiscard]] bool isClosed(const DialogUpdateSoftWare* dialog) const {
        return std::find(closed.begin(), closed.end(), dialog) != closed.end();
    }

    std::vector<std::unique_ptr<orvanta::cubits::splash::DialogUpdateSoftWare>> dialogs;
    std::vector<const DialogUpdateSoftWare*> closed;
};

// The process's collaborators as fakes: the gateway answers after kRequestTime on the fake clock.
struct Fixture {
    // Fake time source that answer sleeps on and that tests move forward with advance; now reads
    // it for timestamps.
    testing_support::ScopedFakeClock time;
    std::shared_ptr<FakeDialogPresenter> presenter = std::make_shared<FakeDialogPresenter>();
    QString runningVersion = QStringLiteral("1.2.2+122");
    QString answerBody;
    RequestError error = RequestError::none;
    // Number of gateway calls, counted as soon as answer starts, before its delay.
    int requests = 0;
    std::vector<QUrl> opened;
    // Fake-clock time of each token check, compared with the decision time plus one second.
    std::vector<QDateTime> tokenChecks;
    // Holder state seen at each token check, to show the splash was already completed when it was
    // called.
    std::vector<orvanta::cubits::splash::SplashState> statesAtTokenCheck;
    // States emitted after the connection made in start, so the constructor's own emissions are
    // not in it.
    std::vector<orvanta::cubits::splash::SplashState> states;
    std::unique_ptr<orvanta::cubits::splash::SplashBloc> bloc;

    // Fake gateway: counts the call, waits kRequestTime on the fake clock, then throws the
    // configured error or parses answerBody with AppVersionModel::fromJson.
    QCoro::Task<std::shared_ptr<const AppVersionModel>> answer() {
        ++requests;
        co_await time.clock.sleep(kRequestTime);
        switch (error) {
        case RequestError::serverMessage: {
            HttpReply reply;
            // A 503 reply with a JSON body carrying a message; the serverMessage row expects that
            // message as the failure text.
            reply.status = 503;
            reply.headers = {{"Content-Type", "application/json; charset=utf-8"}};
            reply.body =
                QStringLiteral("{\"message\":\"سامانه در حال به‌روزرسانی است\"}")
                    .toUtf8();
            throw ServerErrorException(reply);
        }
        case RequestError::noInternet:
            throw NoInternetConnectionException();
        case RequestError::customBehaviour:
            // Not a request error: its row expects a failure state with no message.
            throw SpatialBehaviorException();
        case RequestError::none:
            break;
        }
        co_return std::make_shared<const AppVersionModel>(AppVersionModel::fromJson(answerBody));
    }

    // Must be called after the row's fields are set, because runningVersion is copied into the
    // version service here. answer reads error and answerBody at call time, so retry tests can
    // change error before reload.
    void start() {
        SplashBloc::Collaborators c;
        c.versionService = std::make_shared<FixedVersionService>(runningVersion);
        c.appVersion = [this] {
            return answer();
        };
        c.updateDialog = presenter;
        c.openInBrowser = [this](const QUrl& url) {
            opened.push_back(url);
        };
        // Records when, and in which holder state, the token check was called.
        c.checkedToken = [this] {
            tokenChecks.push_back(time.clock.now());
            statesAtTokenCheck.push_back(bloc->state());
        };
        // The checkedToken lambda dereferences bloc, which is only set here after the constructor
        // returns.
        bloc = std::make_unique<orvanta::cubits::splash::SplashBloc>(std::move(c));
        // The first state is the initial one, {loading}; record every one delivered after it.
        QObject::connect(bloc.get(), &SplashBloc::stateChanged, bloc.get(),
                         [this] { states.push_back(bloc->state()); });
    }
    // A fresh holder already emitted {loading, packageInfo} inside its constructor, before the connection.
    [[nodiscard]] QDateTime now() const { return time.clock.now(); }
};

// Package info for the default running version "1.2.2+122": name 1.2.2, build 122.
PackageInfo info122() {
    return {QStringLiteral("1.2.2"), QStringLiteral("122")};
}

// Expected state with no message and the default package info unless others are given.
SplashState stateOf(SplashStateStatus status, std::optional<QString> message = std::nullopt,
                    std::optional<PackageInfo> info = info122()) {
    SplashState s;
    s.status = status;
    s.failureMessage = std::move(message);
    s.packageInfo = std::move(info);
    return s;
}

// Gateway answer body. versionNumber and isForceUpdate are inserted raw, so callers pass
// quoted("122") for a JSON string, or "null" or "123" for other JSON values.
QString answerJson(const QString& versionNumber, const QString& isForceUpdate = QStringLiteral("false")) {
    return QStringLiteral("{\"tenantId\":\"t\",\"applicationName\":\"Lumora\",\"versionNumber\":%1,"
                          "\"versionName\":\"1.2.3\",\"title\":null,"
                          "\"downloadLink\":\"https://download.example.com/lumora-setup.exe\","
                          "\"description\":\"نسخه جدید آماده است\",\"isForceUpdate\":%2}")
        .arg(versionNumber, isForceUpdate);
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One toString line per state, so a failed comparison prints both sequences readably.
QString describe(const std::vector<orvanta::cubits::splash::SplashState>& states) {
    QStringList lines;
    for (const SplashState& s : states) {
        lines << s.toString();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Lets the enums be used as table columns and read back with QFETCH.
Q_DECLARE_METATYPE(RequestError)
Q_DECLARE_METATYPE(Dialog)
Q_DECLARE_METATYPE(Outcome)

class TestSplashBloc : public QObject {
    Q_OBJECT
private slots:
    // One start of the splash for each kind of answer: the states it goes through, whether the update
    // dialog opens, and when the token store is asked to confirm the sign-in.
    void versionCheck_data() {
        QTest::addColumn<QString>("runningVersion");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<RequestError>("error");
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message"); // the failure message; null: none

        // All plain rows run as build 122. By these rows, "122.0" and "0122" count as equal to it,
        // "121" as older, and "122.5", "123" and "1000" as newer; exponent, NaN, Infinity, empty
        // text, a bare JSON number or a null must fail.
        const QString running = QStringLiteral("1.2.2+122");
        const auto row = [&](const char* name, const QString& answer, Dialog dialog, Outcome outcome) {
            // clang-format off
            QTest::newRow(name) << running << answer << RequestError::none << dialog << outcome << QString();
        };
        row("same build", answerJson(quoted("122")), Dialog::none, Outcome::completes);
        row("older build on the gateway", answerJson(quoted("121")), Dialog::none, Outcome::completes);
        row("same build in decimal notation", answerJson(quoted("122.0")), Dialog::none, Outcome::completes);
        row("leading zeros", answerJson(quoted("0122")), Dialog::none, Outcome::completes);
        row("newer build, optional", answerJson(quoted("123")), Dialog::optional, Outcome::completes);
        row("newer build, forced", answerJson(quoted("123"), "true"), Dialog::forced,
            Outcome::staysWithDialog);
        row("newer decimal build", answerJson(quoted("122.5")), Dialog::optional, Outcome::completes);
        row("far newer, longer number", answerJson(quoted("1000")), Dialog::optional, Outcome::completes);
        row("versionNumber missing",
            QStringLiteral("{\"downloadLink\":\"https://d.example.com/a\",\"isForceUpdate\":false}"),
            Dialog::none, Outcome::fails);
        row("versionNumber null", answerJson("null"), Dialog::none, Outcome::fails);
        row("versionNumber not a number", answerJson(quoted("abc")), Dialog::none, Outcome::fails);
        row("versionNumber NaN", answerJson(quoted("NaN")), Dialog::none, Outcome::fails);
        row("versionNumber Infinity", answerJson(quoted("Infinity")), Dialog::none, Outcome::fails);
        row("versionNumber with exponent", answerJson(quoted("1e3")), Dialog::none, Outcome::fails);
        row("versionNumber empty", answerJson(quoted("")), Dialog::none, Outcome::fails);
        row("versionNumber a JSON number", answerJson("123"), Dialog::none, Outcome::fails);
        // 123 is newer than 122, so a dialog would be needed, but without isForceUpdate the start
        // fails instead.
        row("update due, isForceUpdate missing",
            QStringLiteral("{\"versionNumber\":\"123\",\"downloadLink\":\"https://d.example.com/a\"}"),
            Dialog::none, Outcome::fails);
        row("answer not an object", QStringLiteral("[]"), Dialog::none, Outcome::fails);
        // Without "+build" the running version has no build to compare, so the start fails even
        // though the answer is valid.
        QTest::newRow("running version without build number")
            << QStringLiteral("1.2.2") << answerJson(quoted("122")) << RequestError::none << Dialog::none
            << Outcome::fails << QString();
        QTest::newRow("request error with the server's message")
            << running << QString() << RequestError::serverMessage << Dialog::none << Outcome::fails
            << QStringLiteral("سامانه در حال به‌روزرسانی است");
        QTest::newRow("request error with the fixed text")
            << running << QString() << RequestError::noInternet << Dialog::none << Outcome::fails
            << QStringLiteral("اینترنت متصل نیست");
        QTest::newRow("custom behaviour, not a request error")
            << running << QString() << RequestError::customBehaviour << Dialog::none << Outcome::fails
            << QString();
        // clang-format on
    }

    void versionCheck() {
        QFETCH(QString, runningVersion);
        QFETCH(QString, answer);
        QFETCH(RequestError, error);
        QFETCH(Dialog, dialog);
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);

        Fixture f;
        f.runningVersion = runningVersion;
        f.answerBody = answer;
        f.error = error;
        f.start();
        // Start time on the fake clock; the later times are checked as offsets from it.
        const QDateTime started = f.now();
        const PackageInfo running = PackageInfo::fromProductVersion(runningVersion);
        // Emitted in the constructor: {loading} with the version read from the platform.
        QCOMPARE(f.bloc->state(), stateOf(SplashStateStatus::loading, std::nullopt, running));

        // Nothing happens in the first 999 ms; the request is sent exactly at 1000 ms, together
        // with the switch to startAnimation.
        f.time.clock.advance(999ms);
        QCOMPARE(f.bloc->state().status, SplashStateStatus::loading);
        QCOMPARE(f.requests, 0);
        f.time.clock.advance(1ms);
        QCOMPARE(f.bloc->state().status, SplashStateStatus::startAnimation);
        QCOMPARE(f.requests, 1);
        f.time.clock.advance(kRequestTime);
        const QDateTime answered = f.now();
        QCOMPARE(answered, started.addMSecs(1300));

        std::vector<orvanta::cubits::splash::SplashState> expected{
            stateOf(SplashStateStatus::startAnimation, std::nullopt, running)};
        // Time the one-second wait before the token check is measured from: the answer time, or
        // the moment of cancel when a dialog was shown.
        QDateTime decided = answered;
        if (dialog == Dialog::none) {
            QVERIFY(f.presenter->dialogs.empty());
        } else {
            QCOMPARE(f.presenter->dialogs.size(), size_t(1));
            orvanta::cubits::splash::DialogUpdateSoftWare& shown = *f.presenter->dialogs.front();
            QCOMPARE(shown.isForceUpdate(), dialog == Dialog::forced);
            QCOMPARE(shown.showsCancel(), dialog == Dialog::optional);
            QCOMPARE(shown.description(), QStringLiteral("نسخه جدید آماده است"));

            // The update button opens the link and keeps the dialog; the splash does not go on.
            shown.update();
            QCOMPARE(f.opened, std::vector<QUrl>{
                                   QUrl(QStringLiteral("https://download.example.com/lumora-setup.exe"))});
            QVERIFY(!f.presenter->isClosed(&shown));
            // Five seconds with the dialog open show that the splash waits on the dialog, not on
            // the clock.
            f.time.clock.advance(5s);
            QCOMPARE(f.bloc->state().status, SplashStateStatus::startAnimation);
            QVERIFY(f.tokenChecks.empty());

            // The forced form has no cancel; the optional one closes and completes the splash.
            shown.cancel();
            QCOMPARE(f.presenter->isClosed(&shown), dialog == Dialog::optional);
            decided = f.now();
        }

        // The holder acts exactly one second after the decision, not before.
        f.time.clock.advance(999ms);
        QVERIFY(f.tokenChecks.empty());
        f.time.clock.advance(1ms);
        switch (outcome) {
        case Outcome::completes:
            QCOMPARE(f.tokenChecks, std::vector<QDateTime>{decided.addSecs(1)});
            // The callback already sees the completed splash (the root view then leaves it).
            QCOMPARE(f.statesAtTokenCheck.front().status, SplashStateStatus::completed);
            expected.push_back(stateOf(SplashStateStatus::completed, std::nullopt, running));
            break;
        case Outcome::staysWithDialog:
            QVERIFY(f.tokenChecks.empty());
            break;
        case Outcome::fails:
            QVERIFY(f.tokenChecks.empty());
            // Failure is first emitted without a message; when the row has a message, a second
            // failure state carries it.
            expected.push_back(stateOf(SplashStateStatus::failure, std::nullopt, running));
            if (!message.isNull()) {
                expected.push_back(stateOf(SplashStateStatus::failure, message, running));
            }
            break;
        }
        // A long wait afterwards shows that no further request or token check arrives later.
        f.time.clock.advance(30s);
        QCOMPARE(f.tokenChecks.size(), size_t(outcome == Outcome::completes ? 1 : 0));
        QCOMPARE(f.requests, 1);
        QVERIFY2(f.states == expected,
                 qPrintable(describe(f.states) + QStringLiteral("\n!=\n") + describe(expected)));
    }

    // The retry after a failed request clears the message, starts again from the version read and, this
    // time, completes.
    void retryClearsTheMessage() {
        Fixture f;
        f.error = RequestError::serverMessage;
        f.answerBody = answerJson(quoted("122"));
        f.start();
        f.time.clock.advance(1s + kRequestTime);
        QCOMPARE(f.bloc->state(),
                 stateOf(SplashStateStatus::failure,
                         QStringLiteral("سامانه در حال به‌روزرسانی است")));
        // Drops the first run's states so only the retry's are compared.
        f.states.clear();

        f.error = RequestError::none;
        // reload returns to loading at once, keeping the package info already read.
        f.bloc->reload();
        QCOMPARE(f.bloc->state(), stateOf(SplashStateStatus::loading));
        f.time.clock.advance(1s);
        // The second request goes out one second after reload, as on the first start.
        QCOMPARE(f.requests, 2);
        f.time.clock.advance(kRequestTime);
        const QDateTime answered = f.now();
        f.time.clock.advance(30s);

        // The version is read again but equals the one shown, so no separate state carries it.
        const std::vector<orvanta::cubits::splash::SplashState> expected{
            stateOf(SplashStateStatus::loading), stateOf(SplashStateStatus::startAnimation),
            stateOf(SplashStateStatus::completed)};
        QVERIFY2(f.states == expected, qPrintable(describe(f.states)));
        QCOMPARE(f.tokenChecks, std::vector<QDateTime>{answered.addSecs(1)});
        QVERIFY(f.presenter->dialogs.empty());
    }

    // A retry pressed twice in a row runs one check, not two: the older run stops at its next step.
    void aNewerReloadSupersedesAnOlderOne() {
        Fixture f;
        f.error = RequestError::noInternet;
        f.answerBody = answerJson(quoted("123"));
        f.start();
        f.time.clock.advance(1s + kRequestTime);
        QCOMPARE(f.bloc->state().status, SplashStateStatus::failure);

        f.error = RequestError::none;
        // Two reloads in a row: the count of two requests means the first start plus one retry,
        // and the newer-build answer yields a single dialog.
        f.bloc->reload();
        f.bloc->reload();
        f.time.clock.advance(30s);
        QCOMPARE(f.requests, 2);
        QCOMPARE(f.presenter->dialogs.size(), size_t(1));
    }

    // A holder that goes while its request is out is never reached by the late answer.
    void aDroppedHolderIsNotReached() {
        Fixture f;
        f.answerBody = answerJson(quoted("122"));
        f.start();
        f.time.clock.advance(1s);
        QCOMPARE(f.requests, 1);
        // Destroys the holder while its request waits on the fake clock; the late answer must
        // cause no token check and no dialog.
        f.bloc.reset();
        f.time.clock.advance(30s);
        QVERIFY(f.tokenChecks.empty());
        QVERIFY(f.presenter->dialogs.empty());
    }

    // The product version of this build comes from the project's version source.
    void buildVersion() {
        // productVersion is static and gives the product version of this build.
        orvanta::cubits::splash::BuildVersionService service;
        QCOMPARE(BuildVersionService::productVersion(), QStringLiteral("1.2.2+122"));
        orvanta::cubits::splash::PackageInfo info;
        // info is compared right after this call without advancing any clock, so fromPlatform is
        // expected to finish at once here.
        [&]() -> QCoro::Task<> {
            info = co_await service.fromPlatform();
        }();
        QCOMPARE(info, info122());
    }
};

// Runs with a non-GUI application object; all timing goes through the fake clock.
QTEST_GUILESS_MAIN(TestSplashBloc)
#include "tst_splash_bloc.moc"
