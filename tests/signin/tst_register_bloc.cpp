/*
 * Qt Test cases for RegisterBloc, driven through FakeSignInRequests and a scoped fake clock that
 * tests advance by hand. The bloc gets the fake, a token-store callback that records models (or
 * throws when storeRefusesTokens is set), and a toast callback that records texts and notes
 * whether any arrived during a loading state. Tests walk the number step, the 60-second resend
 * countdown, code auto-submission 500 ms after the last edit that completes six digits, and
 * failure handling. After each clock step they check request counts, arguments and state. init
 * recreates the clock, fake and bloc for each test.
 */
#include "fake_clock.h"
#include "fake_sign_in_requests.h"

#include "zentrel_authentication_fast_responsive/register_bloc.h"
#include "zentrel_authentication_fast_responsive/validator.h"
#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_network/wire/json.h"

#include <QSignalSpy>
#include <QTest>

namespace wire = zentrel_network::wire;
using namespace zentrel_authentication_fast_responsive;
using namespace zentrel_network;

using namespace zentrel_authentication_token;

using namespace std::chrono_literals;
using Status = RegisterState::Status;
using LoginView = RegisterState::LoginView;
using testing_support::FakeSignInRequests;

namespace {

// Eleven digits starting with 09, the row marked valid in the validator table.
const QString number = QStringLiteral("09123456789");

// A failure of the given kind, as a request would throw it.
std::exception_ptr failureOf(const QString& kind) {
    if (kind == u"server message") {
        HttpReply reply;
        reply.status = 400;
        // The failures table expects this body's message text to become the toast for the "server
        // message" kind.
        reply.body = R"({"message":"کد وارد شده منقضی شده است"})";
        return std::make_exception_ptr(ClientErrorException(reply));
    }
    if (kind == u"no internet") {
        return std::make_exception_ptr(NoInternetConnectionException());
    }
    if (kind == u"captcha") {
        HttpReply reply;
        reply.status = 499;
        return std::make_exception_ptr(ClientErrorException(reply));
    }
    if (kind == u"decoding") {
        return std::make_exception_ptr(wire::DecodeError("not an object"));
    }
    return std::make_exception_ptr(SpatialBehaviorException());
}

} // namespace

class TestRegisterBloc : public QObject {
    Q_OBJECT

    std::unique_ptr<testing_support::ScopedFakeClock> time;
    std::shared_ptr<FakeSignInRequests> requests;
    QList<std::shared_ptr<const AccessTokenModel>> savedTokens;
    QStringList toasts;
    std::unique_ptr<RegisterBloc> bloc;

    bool toastWhileLoading = false;
    bool storeRefusesTokens = false;

    std::unique_ptr<RegisterBloc> makeBloc() {
        auto made = std::make_unique<RegisterBloc>(RegisterBloc::Collaborators{
            requests,
            [this](std::shared_ptr<const AccessTokenModel> model) {
                if (storeRefusesTokens) {
                    // Thrown from the store, so the bloc sees a failure only after the sign-in
                    // answer has arrived.
                    throw wire::DecodeError("the token's claims cannot be read");
                }
                savedTokens.append(model);
            },
            [this](const QString& text) {
                // A toast must come only after the loading state has been left.
                toastWhileLoading =
                    toastWhileLoading || state().phoneNumberLoading() || state().codeVerficationLoading();
                toasts.append(text);
            }});
        return made;
    }

    testing_support::FakeClock& clock() { return time->clock; }
    const RegisterState& state() const { return bloc->state(); }

    // Through the number step to the code step, the countdown at 60.
    void toCodeStep() {
        // The fake is not holding replies here, so the number request is answered at once and the
        // view switches before this returns.
        bloc->setPhoneNumber(number);
        bloc->loginOrRegisterByPhoneNumber();
        QCOMPARE(state().loginView, LoginView::codeVerfication);
    }

private slots:
    void init() {
        time = std::make_unique<testing_support::ScopedFakeClock>();
        requests = std::make_shared<FakeSignInRequests>();
        savedTokens.clear();
        toasts.clear();
        toastWhileLoading = false;
        storeRefusesTokens = false;
        bloc = makeBloc();
    }
    void cleanup() {
        // The bloc goes first, so failing the held calls reaches no bloc; the clock is dropped
        // last.
        bloc.reset();
        requests->failHeldCalls();
        time.reset();
    }

    void validatorTable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("phoneNumber");
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("mobile number") << "09123456789" << true << true << true;
        QTest::newRow("ten digits") << "0912345678" << true << false << false;
        QTest::newRow("second digit 8") << "08123456789" << true << false << true;
        QTest::newRow("first digit 1") << "19123456789" << true << false << true;
        QTest::newRow("letter at the end") << "0912345678a" << true << false << false;
        QTest::newRow("twelve digits") << "091234567890" << true << false << false;
        // Thirteen characters in all, yet both checks accept it, as the expected values show.
        QTest::newRow("prefix 09 and eleven digits") << "0909123456789" << true << true << true;
        QTest::newRow("plus prefix") << "+909123456789" << true << false << true;
        QTest::newRow("trailing newline") << "09123456789\n" << true << false << false;
        QTest::newRow("persian digits") << "۰۹۱۲۳۴۵۶۷۸۹" << true << false << false;
    }
    void validatorTable() {
        QFETCH(QString, text);
        QFETCH(bool, entered);
        QFETCH(bool, valid);
        QFETCH(bool, phoneNumber);
        using zentrel_authentication_fast_responsive::validator;
        QCOMPARE(validator.phoneNumberEntered(text), entered);
        QCOMPARE(validator.phoneNumberValid(text), valid);
        QCOMPARE(validator.isPhoneNumber(text), phoneNumber);
    }

    void refusedNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << RegisterBloc::emptyPhoneNumberMessage;
        QTest::newRow("ten digits") << "0912345678" << RegisterBloc::invalidPhoneNumberMessage;
        QTest::newRow("second digit 8") << "08123456789" << RegisterBloc::invalidPhoneNumberMessage;
    }
    void refusedNumber() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        bloc->setPhoneNumber(text);
        bloc->loginOrRegisterByPhoneNumber();
        // A refused number sends no request and leaves the view on the number step.
        QCOMPARE(requests->calls().size(), 0);
        QCOMPARE(state().status, Status::completed);
        QCOMPARE(state().errorText, message);
        QVERIFY(state().errorPhoneNumber);
        QCOMPARE(state().phoneNumberErrorText(), message);
        QCOMPARE(state().loginView, LoginView::phoneNumber);

        // Typing again clears the message and the field's error state.
        bloc->setPhoneNumber(text + u'1');
        QCOMPARE(state().errorText, std::nullopt);
        QVERIFY(!state().errorPhoneNumber);
        QCOMPARE(state().phoneNumberErrorText(), QString());
    }

    void codeRequestMovesToCodeStep() {
        requests->holdReplies = true;
        bloc->setPhoneNumber(number);
        bloc->setVerifyCode(QStringLiteral("12"));
        bloc->loginOrRegisterByPhoneNumber();
        QCOMPARE(requests->count("registerOrLogin"), 1);
        QCOMPARE(requests->calls().at(0)->arguments, QList<std::optional<QString>>{number});
        QCOMPARE(state().status, Status::loading);
        QVERIFY(state().phoneNumberLoading());
        // The code typed earlier ("12") is cleared as the request starts, and duration is 0 while
        // it runs.
        QCOMPARE(state().verifyCode, QString());
        QCOMPARE(state().duration, 0);

        QSignalSpy changes(bloc.get(), &RegisterBloc::stateChanged);
        // Call 0 is the number request; once settled, the view and countdown change in two
        // separate stateChanged emissions.
        requests->settle(0);
        QCOMPARE(state().loginView, LoginView::codeVerfication);
        QCOMPARE(state().status, Status::failure); // leaves loading, on purpose not `completed`
        QCOMPARE(state().codeVerficationStateStatus, Status::initial);
        QCOMPARE(state().duration, 60);
        QCOMPARE(state().countdownText(), QStringLiteral("01:00"));
        QVERIFY(!state().resendEnabled());
        QCOMPARE(changes.count(), 2); // the result, then the step
    }

    void countdown() {
        toCodeStep();
        QCOMPARE(state().duration, 60);
        QCOMPARE(bloc->remainingSeconds(), 60);
        for (int expected = 59; expected >= 0; --expected) {
            // Each tick falls exactly on a 1000 ms boundary: after 999 ms the value is still
            // expected + 1, and one more millisecond drops it. Resends pressed at 30 and at 1 send
            // nothing.
            clock().advance(999ms);
            QCOMPARE(state().duration, expected + 1);
            clock().advance(1ms);
            QCOMPARE(state().duration, expected);
            QCOMPARE(bloc->remainingSeconds(), expected);
            if (expected == 30 || expected == 1) {
                bloc->reGenerateVerifyCode();
                QCOMPARE(requests->count("registerOrLogin"), 1);
            }
        }
        QCOMPARE(state().countdownText(), QString());
        QVERIFY(state().resendEnabled());
        QCOMPARE(clock().pending(), 0); // the tick source has ended

        // At 0 the resend goes out once; while it runs another press does nothing.
        requests->holdReplies = true;
        bloc->reGenerateVerifyCode();
        QCOMPARE(requests->count("registerOrLogin"), 2);
        QCOMPARE(state().codeVerficationStateStatus, Status::loading);
        QVERIFY(state().codeVerficationLoading());
        bloc->reGenerateVerifyCode();
        QCOMPARE(requests->count("registerOrLogin"), 2);
        // Index 1, because call 0 was the number request; the answered resend restarts the count
        // at 60.
        requests->settle(1);
        QCOMPARE(state().duration, 60);
        QCOMPARE(state().codeVerficationStateStatus, Status::failure);
        clock().advance(1s);
        QCOMPARE(state().duration, 59);
    }

    // The countdown runs on steady seconds: a wall clock set back neither freezes it (resend would stay
    // disabled for the hour), nor does one set forward run it out at once.
    void countdownIgnoresTheWallClock_data() {
        QTest::addColumn<int>("jumpMinutes");
        QTest::newRow("set back an hour") << -60;
        QTest::newRow("set forward an hour") << 60;
        QTest::newRow("set back a day") << -24 * 60;
    }
    void countdownIgnoresTheWallClock() {
        QFETCH(int, jumpMinutes);
        toCodeStep();
        QList<int> shown;
        connect(bloc.get(), &RegisterBloc::stateChanged, this,
                [this, &shown] { shown << state().duration.value_or(-1); });
        // One tick in total across the 400 ms, the wall-clock jump and the 600 ms. Then 58 s reach
        // 1 and a further second reaches 0, giving 60 emissions, one per tick and none from the
        // jump.
        clock().advance(400ms);
        clock().setWallClockBy(std::chrono::minutes(jumpMinutes));
        clock().advance(600ms);
        QCOMPARE(shown, QList<int>{59});
        clock().advance(58s);
        QCOMPARE(state().duration, 1);
        QVERIFY(!state().resendEnabled());
        clock().advance(1s);
        QCOMPARE(state().duration, 0);
        QVERIFY(state().resendEnabled());
        QCOMPARE(shown.size(), 60);
    }

    void noResendWhileSigningIn() {
        toCodeStep();
        clock().advance(60s);
        QCOMPARE(state().duration, 0);
        requests->holdReplies = true;
        bloc->setVerifyCode(QStringLiteral("123456"));
        // The six-digit code is sent after 500 ms and held; while it runs, a resend at 0 is
        // refused.
        clock().advance(500ms);
        QCOMPARE(requests->count("loginPasswordLess"), 1);
        bloc->reGenerateVerifyCode();
        QCOMPARE(requests->count("registerOrLogin"), 1);
    }

    void failedResendKeepsResendPossible() {
        toCodeStep();
        clock().advance(60s);
        requests->failNext = failureOf("no internet");
        bloc->reGenerateVerifyCode();
        // A failed resend leaves the count at 0 and shows a toast. The next press sends again,
        // making three registerOrLogin calls: the number step and two resends.
        QCOMPARE(state().codeVerficationStateStatus, Status::completed);
        QCOMPARE(state().duration, 0);
        QCOMPARE(toasts, QStringList{QStringLiteral("اینترنت متصل نیست")});
        bloc->reGenerateVerifyCode();
        QCOMPARE(requests->count("registerOrLogin"), 3);
    }

    void firstSecondOfCountdown() {
        // The count is 60 from the start: a rejected code before the first tick shows 60, not the 0
        // of before, and a resend is refused.
        toCodeStep();
        clock().advance(400ms);
        bloc->loginWithVerifyCode();
        QCOMPARE(state().errorText, RegisterBloc::missingVerifyCodeMessage);
        QCOMPARE(state().duration, 60);
        bloc->reGenerateVerifyCode();
        QCOMPARE(requests->count("registerOrLogin"), 1);
    }

    void backAndNewRequestRestartsCountdown() {
        toCodeStep();
        clock().advance(10s);
        QCOMPARE(state().duration, 50);
        bloc->backPress();
        QCOMPARE(state().loginView, LoginView::phoneNumber);
        clock().advance(5s);
        QCOMPARE(state().duration, 45); // still running behind the number step
        bloc->loginOrRegisterByPhoneNumber();
        QCOMPARE(state().loginView, LoginView::codeVerfication);
        QCOMPARE(state().duration, 60);
        clock().advance(500ms);
        // Back at 15 s, the new request restarts at 60 and a single tick source remains.
        QCOMPARE(state().duration, 60); // the old countdown is gone: its tick would have given 44
        clock().advance(500ms);
        QCOMPARE(state().duration, 59);
        QCOMPARE(clock().pending(), 1);
    }

    void autoSubmit_data() {
        // Each step: wait so many milliseconds, then type a code, or press "تایید" when the code is null.
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("sentAt");
        QTest::addColumn<QString>("sentCode");
        // clang-format off
        QTest::newRow("sixth digit") << QList<int>{0} << QStringList{"123456"} << 500 << "123456";
        QTest::newRow("sixth digit and the button")
            << QList<int>{0, 200, 250} << QStringList{"123456", QString(), QString()} << 500 << "123456";
        QTest::newRow("sixth digit typed again")
            << QList<int>{0, 300, 0} << QStringList{"123456", "12345", "123457"} << 800 << "123457";
        QTest::newRow("shortened before the submit")
            << QList<int>{0, 300} << QStringList{"123456", "12345"} << -1 << QString();
        QTest::newRow("lengthened before the submit")
            << QList<int>{0, 300} << QStringList{"123456", "1234567"} << -1 << QString();
        QTest::newRow("digits one by one")
            << QList<int>{0, 100, 100, 100, 100, 100}
            << QStringList{"1", "12", "123", "1234", "12345", "123456"} << 1000 << "123456";
        // clang-format on
    }
    void autoSubmit() {
        QFETCH(QList<int>, waits);
        QFETCH(QStringList, codes);
        QFETCH(int, sentAt);
        QFETCH(QString, sentCode);
        toCodeStep();
        requests->holdReplies = true;
        int elapsed = 0;
        for (qsizetype i = 0; i < waits.size(); ++i) {
            clock().advance(std::chrono::milliseconds(waits.at(i)));
            elapsed += waits.at(i);
            if (codes.at(i).isNull()) {
                bloc->loginWithVerifyCode();
            } else {
                bloc->setVerifyCode(codes.at(i));
            }
        }
        QCOMPARE(requests->count("loginPasswordLess"), 0);
        if (sentAt < 0) {
            clock().advance(5s);
            QCOMPARE(requests->count("loginPasswordLess"), 0);
            return;
        }
        // For example, with elapsed 300 and sentAt 800, this advances 499 ms and checks nothing
        // was sent; the next millisecond sends it.
        clock().advance(std::chrono::milliseconds(sentAt - elapsed - 1));
        QCOMPARE(requests->count("loginPasswordLess"), 0);
        clock().advance(1ms);
        QCOMPARE(requests->count("loginPasswordLess"), 1);
        const auto call = requests->calls("loginPasswordLess").at(0);
        QCOMPARE(call->arguments, (QList<std::optional<QString>>{number, sentCode}));
        QCOMPARE(state().codeVerficationStateStatus, Status::loading);

        // While it runs neither the button nor the same code typed again adds a request.
        bloc->loginWithVerifyCode();
        bloc->setVerifyCode(sentCode);
        clock().advance(2s);
        QCOMPARE(requests->count("loginPasswordLess"), 1);
    }

    void shortCode_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("none") << "";
        QTest::newRow("five digits") << "12345";
    }
    void shortCode() {
        QFETCH(QString, code);
        toCodeStep();
        clock().advance(3s);
        bloc->setVerifyCode(code);
        bloc->loginWithVerifyCode();
        clock().advance(1s);
        QCOMPARE(requests->count("loginPasswordLess"), 0);
        QCOMPARE(state().codeVerficationStateStatus, Status::completed);
        QCOMPARE(state().errorText, RegisterBloc::missingVerifyCodeMessage);
        QCOMPARE(state().errorLineText(), RegisterBloc::missingVerifyCodeMessage);
        QVERIFY(state().errorVerifyCode);

        // The message survives the ticks, and the next digit clears it with the cells' error state.
        QCOMPARE(state().duration, 56);
        bloc->setVerifyCode(code + u'9');
        QCOMPARE(state().errorText, std::nullopt);
        QVERIFY(!state().errorVerifyCode);
    }

    void successHandsModelToTokenStore() {
        toCodeStep();
        clock().advance(2s);
        auto model = std::make_shared<zentrel_authentication_token::AccessTokenModel>();
        model->accessToken = QStringLiteral("header.payload.signature");
        requests->accessToken = model;
        bloc->setVerifyCode(QStringLiteral("654321"));
        clock().advance(500ms);
        QCOMPARE(savedTokens.size(), 1);
        QCOMPARE(savedTokens.at(0).get(), model.get());
        QCOMPARE(state().codeVerficationStateStatus, Status::failure); // leaves loading, on purpose
        // 2 s plus 500 ms is 2.5 s, two whole ticks: 58.
        QCOMPARE(state().duration, 58);
        QVERIFY(toasts.isEmpty());
    }

    // The sign-in answer came, but its token cannot be stored (its claims cannot be read, or the store is
    // not open): the learner stays on the code step and is told, and may try again.
    void refusedTokenIsReported() {
        toCodeStep();
        storeRefusesTokens = true;
        auto model = std::make_shared<AccessTokenModel>();
        model->accessToken = QStringLiteral("not-a-token");
        requests->accessToken = model;
        bloc->setVerifyCode(QStringLiteral("654321"));
        clock().advance(500ms);
        QCOMPARE(requests->count("loginPasswordLess"), 1);
        QCOMPARE(toasts, QStringList{QStringLiteral("مشکلی پیش آمده است")});
        QVERIFY(!toastWhileLoading);
        QCOMPARE(state().loginView, LoginView::codeVerfication);
        QVERIFY(!state().codeVerficationLoading());

        storeRefusesTokens = false;
        // The code "654321" is still typed, so the button alone sends a second request. That one
        // stores a token and adds no toast.
        bloc->loginWithVerifyCode();
        QCOMPARE(requests->count("loginPasswordLess"), 2);
        QCOMPARE(savedTokens.size(), 1);
        QCOMPARE(toasts.size(), 1);
    }

    void failures_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("kind");
        // A null toast means none is expected; the decoding and custom-behaviour rows show none.
        QTest::addColumn<QString>("toast"); // null: none
        for (const char* step : {"number", "code"}) {
            QTest::addRow("%s step, server message", step) << step << "server message"
                                                           << "کد وارد شده منقضی شده است";
            QTest::addRow("%s step, no internet", step) << step << "no internet"
                                                        << "اینترنت متصل نیست";
            QTest::addRow("%s step, captcha", step) << step << "captcha"
                                                    << "خطای سمت مشتری";
            QTest::addRow("%s step, decoding", step) << step << "decoding" << QString();
            QTest::addRow("%s step, custom behaviour", step) << step << "custom behaviour" << QString();
        }
    }
    void failures() {
        QFETCH(QString, step);
        QFETCH(QString, kind);
        QFETCH(QString, toast);
        if (step == u"code") {
            toCodeStep();
            clock().advance(5s);
            requests->failNext = failureOf(kind);
            bloc->setVerifyCode(QStringLiteral("123456"));
            clock().advance(500ms);
            QCOMPARE(requests->count("loginPasswordLess"), 1);
            QCOMPARE(state().codeVerficationStateStatus, Status::completed);
            // 5 s plus 500 ms is 5.5 s, five whole ticks: 55.
            QCOMPARE(state().duration, 55);
            QCOMPARE(state().loginView, LoginView::codeVerfication);
        } else {
            bloc->setPhoneNumber(number);
            // The number request is the next one answered at once, so it consumes the failure and
            // the countdown never starts.
            requests->failNext = failureOf(kind);
            bloc->loginOrRegisterByPhoneNumber();
            QCOMPARE(requests->count("registerOrLogin"), 1);
            QCOMPARE(state().status, Status::completed);
            QCOMPARE(state().duration, 0);
            QCOMPARE(state().loginView, LoginView::phoneNumber);
        }
        QCOMPARE(toasts, toast.isNull() ? QStringList() : QStringList{toast});
        QVERIFY(!toastWhileLoading);
        QVERIFY(savedTokens.isEmpty());
    }

    void closedHolderIsNotReached() {
        toCodeStep();
        requests->holdReplies = true;
        bloc->setVerifyCode(QStringLiteral("123456"));
        clock().advance(500ms);
        QCOMPARE(requests->count("loginPasswordLess"), 1);
        bloc->close();
        const RegisterState before = state();
        // Index 1, because call 0 was the number request. The closed bloc ignores the answer,
        // leaves no tick source, and stays unchanged across 10 s.
        requests->settle(1);
        clock().advance(10s);
        QCOMPARE(state(), before);
        QVERIFY(savedTokens.isEmpty());
        QCOMPARE(clock().pending(), 0);

        // Destroyed with a request on its way: the late answer finds nothing.
        bloc = makeBloc();
        bloc->setPhoneNumber(number);
        // holdReplies is still on, so this request is held and becomes call 2, settled after the
        // bloc is gone.
        bloc->loginOrRegisterByPhoneNumber();
        bloc.reset();
        requests->settle(2, failureOf("no internet"));
        QVERIFY(toasts.isEmpty());
    }

    void textForm() {
        RegisterState s;
        QCOMPARE(
            s.toString(),
            QStringLiteral("RegisterState(loginView: LoginView.phoneNumber, status: Status.initial, "
                           "codeVerficationStateStatus: Status.initial, duration: null, errorText: null, "
                           "phoneNumber: , errorPhoneNumber: false, verifyCode: , errorVerifyCode: false)"));
        // copyWith with designated fields changes only codeVerficationStateStatus and duration.
        const RegisterState t = s.copyWith({.codeVerficationStateStatus = Status::loading, .duration = 5});
        QVERIFY(t.toString().contains(u"codeVerficationStateStatus: Status.loading, duration: 5,"));
        QVERIFY(!(s == t));
    }

    void countdownText_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("60") << 60 << "01:00";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("10") << 10 << "00:10";
        QTest::newRow("1") << 1 << "00:01";
        QTest::newRow("0") << 0 << "";
    }
    void countdownText() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        RegisterState s;
        // A default state has no duration: the text is empty and resend is disabled. At 0 the text
        // is also empty, but resend is enabled.
        QCOMPARE(s.countdownText(), QString());
        QVERIFY(!s.resendEnabled());
        s.duration = seconds;
        QCOMPARE(s.countdownText(), text);
        QCOMPARE(s.resendEnabled(), seconds == 0);
    }
};

QTEST_GUILESS_MAIN(TestRegisterBloc)
#include "tst_register_bloc.moc"
