/*
 * Qt Test cases for CaptchaCubit, run against FakeSignInRequests. Constructing a cubit makes it
 * fetch one captcha at once. Tests then drive setCaptcha, verifyCaptcha, generateCaptcha and
 * close, and check the recorded calls and the resulting state. The cubit's close-all callback only
 * increments closeAllCalls, which the tests use as the sign of a successful verification. Held
 * replies let a test look at loading states and settle calls in any order, and failNext injects
 * one failure. init gives each test a fresh fake with a default captcha; cleanup destroys the
 * cubit.
 */
#include "fake_sign_in_requests.h"

#include "zentrel_authentication_fast_responsive/captcha_cubit.h"
#include "zentrel_network/http_exception_advanced.h"

#include <QSignalSpy>
#include <QTest>

using namespace zentrel_authentication_fast_responsive;
using namespace zentrel_network;

using namespace zentrel_authentication_token;

using Status = CaptchaState::Status;
using ImageArea = CaptchaState::ImageArea;
using testing_support::FakeSignInRequests;

namespace {

// The text is derived from the token: the default token "t-1" gives the text "text-t-1", which
// verificationSendsCurrentCaptcha expects as the first argument sent.
std::shared_ptr<const CaptchaModel> captchaWith(std::optional<QString> url,
                                                QString token = QStringLiteral("t-1")) {
    auto model = std::make_shared<CaptchaModel>();
    model->captchaId = QStringLiteral("id");
    model->captchaImgUrl = std::move(url);
    model->captchaText = QStringLiteral("text-") + token;
    model->captchaToken = std::move(token);
    return model;
}

// Only the status is set; the reply body stays empty.
std::exception_ptr clientError(int status) {
    HttpReply reply;
    reply.status = status;
    return std::make_exception_ptr(ClientErrorException(reply));
}

} // namespace

class TestCaptchaCubit : public QObject {
    Q_OBJECT

    std::shared_ptr<FakeSignInRequests> requests;
    int closeAllCalls = 0;
    std::unique_ptr<CaptchaCubit> cubit;

    const CaptchaState& state() const { return cubit->state(); }

    void makeCubit() {
        // The cubit must be made after the fake is configured, because its constructor already
        // records a generateCaptcha call.
        cubit = std::make_unique<CaptchaCubit>(CaptchaCubit::Collaborators{requests, [this] {
                                                                               ++closeAllCalls;
                                                                           }});
    }

private slots:
    void init() {
        requests = std::make_shared<FakeSignInRequests>();
        requests->captcha = captchaWith(QStringLiteral("https://gateway.example.com/captcha/1.png"));
        closeAllCalls = 0;
    }
    void cleanup() { cubit.reset(); }

    void openingFetchesOneImage() {
        // Holding must start before makeCubit so that the opening fetch stays pending; settle(0)
        // then answers that fetch.
        requests->holdReplies = true;
        makeCubit();
        QCOMPARE(requests->count("generateCaptcha"), 1);
        QCOMPARE(state().generateStatus, Status::loading);
        QCOMPARE(state().imageArea(), ImageArea::loading);
        requests->settle(0);
        // Still one call: answering the opening fetch does not trigger another request.
        QCOMPARE(requests->calls().size(), 1);
        QCOMPARE(state().generateStatus, Status::loaded);
        // Pointer equality shows the state holds the very model object the fake returned.
        QCOMPARE(state().captchaModel.get(), requests->captcha.get());
        QCOMPARE(state().imageArea(), ImageArea::image);
        QCOMPARE(state().imageUrl(), QStringLiteral("https://gateway.example.com/captcha/1.png"));
        QCOMPARE(state().verifyStatus, std::nullopt);
        QCOMPARE(state().captchaCode, std::nullopt);
        QCOMPARE(state().errorTextActivate, std::nullopt);
    }

    void refreshKeepsTypedCode() {
        makeCubit();
        cubit->setCaptcha(QStringLiteral("4"));
        cubit->verifyCaptcha(); // one digit: the error flag goes up
        QVERIFY(state().errorShown());
        cubit->setCaptcha(QStringLiteral("4821"));
        for (int refresh = 1; refresh <= 3; ++refresh) {
            requests->captcha =
                captchaWith(QStringLiteral("https://gateway.example.com/captcha/%1.png").arg(refresh));
            cubit->generateCaptcha();
            // Call 0 is the opening fetch, so the refresh number n brings the count to 1 + n;
            // after three refreshes there are 4 calls in all.
            QCOMPARE(requests->count("generateCaptcha"), 1 + refresh);
            QCOMPARE(state().captchaCode, QStringLiteral("4821"));
            QCOMPARE(state().captchaModel.get(), requests->captcha.get());
        }
        QCOMPARE(requests->calls().size(), 4);
    }

    void refreshKeepsErrorFlag() {
        makeCubit();
        cubit->setCaptcha(QStringLiteral("1"));
        cubit->verifyCaptcha();
        cubit->generateCaptcha();
        QVERIFY(state().errorShown());
        QCOMPARE(state().captchaCode, QStringLiteral("1"));
    }

    void tooShortCode_data() {
        // A null row skips setCaptcha to cover a code never typed; the empty and one-digit rows
        // are typed but still refused.
        QTest::addColumn<QString>("code"); // null: never typed
        QTest::newRow("never typed") << QString();
        QTest::newRow("empty") << "";
        QTest::newRow("one digit") << "7";
    }
    void tooShortCode() {
        QFETCH(QString, code);
        makeCubit();
        if (!code.isNull()) {
            cubit->setCaptcha(code);
        }
        cubit->verifyCaptcha();
        QCOMPARE(requests->count("verifyCaptcha"), 0);
        QCOMPARE(state().errorTextActivate, true);
        QCOMPARE(state().codeErrorText(), QStringLiteral("کد امنیتی وارد شده اشتباه است"));
        QCOMPARE(state().verifyStatus, std::nullopt);
        // Typing again hides the message.
        cubit->setCaptcha(code + u'3');
        QCOMPARE(state().codeErrorText(), QString());
    }

    void verificationSendsCurrentCaptcha() {
        makeCubit();
        // Holding starts after makeCubit, so the opening fetch was answered at once and is call 0;
        // the verification is call 1.
        requests->holdReplies = true;
        cubit->setCaptcha(QStringLiteral("48"));
        cubit->verifyCaptcha();
        QCOMPARE(requests->count("verifyCaptcha"), 1);
        QCOMPARE(requests->calls("verifyCaptcha").at(0)->arguments,
                 (QList<std::optional<QString>>{QStringLiteral("text-t-1"), QStringLiteral("t-1"),
                                                QStringLiteral("48")}));
        QCOMPARE(state().verifyStatus, Status::loading);
        QVERIFY(state().verifying());
        QCOMPARE(closeAllCalls, 0);
        requests->settle(1);
        // On success the cubit calls the close-all callback and leaves verifyStatus at loading.
        QCOMPARE(closeAllCalls, 1);
        QCOMPARE(state().verifyStatus, Status::loading); // nothing more until the dialog is gone
    }

    void absentTextAndTokenAreSentAsAbsent() {
        // Text and token are never set on this model, so both reach the request as absent
        // optionals.
        auto model = std::make_shared<CaptchaModel>();
        model->captchaImgUrl = QStringLiteral("https://gateway.example.com/c.png");
        requests->captcha = model;
        makeCubit();
        cubit->setCaptcha(QStringLiteral("123"));
        cubit->verifyCaptcha();
        QCOMPARE(requests->calls("verifyCaptcha").at(0)->arguments,
                 (QList<std::optional<QString>>{std::nullopt, std::nullopt, QStringLiteral("123")}));
    }

    void refusedVerification_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("wrong code") << 400;
        QTest::newRow("another captcha") << 499;
        QTest::newRow("server") << 500;
    }
    // Statuses 400, 499 and 500 all give the same failure state. failNext is set after the opening
    // fetch, so the verification consumes it; the retry then succeeds, giving two verify calls and
    // one close-all.
    void refusedVerification() {
        QFETCH(int, status);
        makeCubit();
        cubit->setCaptcha(QStringLiteral("5555"));
        requests->failNext = clientError(status);
        cubit->verifyCaptcha();
        QCOMPARE(state().verifyStatus, Status::failure);
        QCOMPARE(state().errorTextActivate, true);
        QCOMPARE(closeAllCalls, 0);
        // The learner may correct the code and try again.
        cubit->setCaptcha(QStringLiteral("5556"));
        cubit->verifyCaptcha();
        QCOMPARE(requests->count("verifyCaptcha"), 2);
        QCOMPARE(closeAllCalls, 1);
    }

    void verificationWithoutImageFails() {
        // Set before makeCubit, so the opening fetch is the request that fails. The later
        // verification is refused without sending a request.
        requests->failNext = std::make_exception_ptr(NoInternetConnectionException());
        makeCubit();
        QCOMPARE(state().generateStatus, Status::failure);
        QCOMPARE(state().imageArea(), ImageArea::failure);
        cubit->setCaptcha(QStringLiteral("1234"));
        cubit->verifyCaptcha();
        QCOMPARE(requests->count("verifyCaptcha"), 0);
        QCOMPARE(state().verifyStatus, Status::failure);
        QCOMPARE(state().errorTextActivate, true);
        QCOMPARE(closeAllCalls, 0);
    }

    // A failed refresh clears the model but keeps the typed code.
    void failedRefreshDropsImage() {
        makeCubit();
        cubit->setCaptcha(QStringLiteral("99"));
        requests->failNext = clientError(500);
        cubit->generateCaptcha();
        QCOMPARE(state().generateStatus, Status::failure);
        QCOMPARE(state().captchaModel, nullptr);
        QCOMPARE(state().captchaCode, QStringLiteral("99"));
        QCOMPARE(state().imageArea(), ImageArea::failure);
    }

    void answerWithoutImageAddress_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("absent") << false;
        QTest::newRow("empty") << true;
    }
    // Both an absent and an empty image address count as loaded, yet the image area shows failure.
    void answerWithoutImageAddress() {
        QFETCH(bool, present);
        requests->captcha = captchaWith(present ? std::optional<QString>(QString()) : std::nullopt);
        makeCubit();
        QCOMPARE(state().generateStatus, Status::loaded);
        QCOMPARE(state().imageArea(), ImageArea::failure);
    }

    void lateAnswerOfEarlierImageIsDropped() {
        // Two generate calls stay held: 0 is the opening fetch and 1 the refresh. The fake reads
        // `captcha` only when a call resumes, so the value set before each settle is what that
        // call yields. Settling 1 first and then 0 shows the older answer is ignored.
        requests->holdReplies = true;
        makeCubit();
        cubit->generateCaptcha();
        const auto second =
            captchaWith(QStringLiteral("https://gateway.example.com/2.png"), QStringLiteral("t-2"));
        requests->captcha = second;
        requests->settle(1);
        QCOMPARE(state().captchaModel.get(), second.get());
        requests->captcha = captchaWith(QStringLiteral("https://gateway.example.com/1.png"));
        requests->settle(0);
        QCOMPARE(state().captchaModel.get(), second.get());
        QCOMPARE(state().generateStatus, Status::loaded);
    }

    void closedCubitIsNotReached() {
        requests->holdReplies = true;
        makeCubit();
        QSignalSpy changes(cubit.get(), &CaptchaCubit::stateChanged);
        // After close, settling the pending fetch emits no stateChanged, and a new generateCaptcha
        // records no request, leaving the count at 1.
        cubit->close();
        requests->settle(0);
        QCOMPARE(changes.count(), 0);
        cubit->generateCaptcha();
        QCOMPARE(requests->count("generateCaptcha"), 1);
        cubit.reset();
    }

    // copyWith uses designated fields. Unnamed fields keep their values, while a named empty
    // optional, like generateStatus in `c`, clears the current value.
    void textFormAndEquality() {
        CaptchaState s;
        QCOMPARE(s.toString(),
                 QStringLiteral("CaptchaState(generateStatus: null, verifyStatus: null, captchaModel: "
                                "null, captchaCode: null, errorTextActivate: null)"));
        const auto model = captchaWith(QStringLiteral("https://gateway.example.com/c.png"));
        const CaptchaState a = s.copyWith({.generateStatus = Status::loaded, .captchaModel = model});
        QCOMPARE(a.toString(),
                 QStringLiteral("CaptchaState(generateStatus: Status.loaded, verifyStatus: null, "
                                "captchaModel: CaptchaModel, captchaCode: null, errorTextActivate: null)"));
        // The model counts by identity: an equal copy is another answer.
        const CaptchaState b = s.copyWith(
            {.generateStatus = Status::loaded, .captchaModel = std::make_shared<const CaptchaModel>(*model)});
        QVERIFY(a == s.copyWith({.generateStatus = Status::loaded, .captchaModel = model}));
        QVERIFY(!(a == b));
        // An explicitly absent value replaces the current one.
        const CaptchaState c =
            a.copyWith({.generateStatus = std::optional<Status>(), .captchaCode = QStringLiteral("1")});
        QCOMPARE(c.generateStatus, std::nullopt);
        QCOMPARE(c.captchaModel.get(), model.get());
        QCOMPARE(c.captchaCode, QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestCaptchaCubit)
#include "tst_captcha_cubit.moc"
