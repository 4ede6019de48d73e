/*
 * Tests drive the sign-in QML page and its captcha dialog inside a SignInWindow, using the real
 * client pointed at a fake gateway and a fake clock. They check layout, input filtering,
 * validation messages, loading states, the resend countdown, key handling and the captcha flow.
 * init initializes the client into the application-wide type registry, with a captcha callback
 * that calls the application's dialog opener. It then builds a fresh window, which open loads with
 * the login screen. Helpers find items by object name and reach into kit text fields; toCodeStep
 * answers registration with 200 to reach the code step. requestsAfterSentinel sends one more
 * request through the same client to show that nothing else is pending.
 */
#include "app_services/app_services.h"
#include "fake_clock.h"
#include "fake_gateway.h"
#include "qml_warnings.h"
#include "screenshot.h"
#include "sign_in_window.h"

#include "orvanta/routes/router.h"
#include "zentrel_authentication_fast_responsive/captcha_dialog.h"
#include "zentrel_authentication_fast_responsive/register_bloc.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using namespace app_services;
using namespace orvanta::routes;
using namespace zentrel_authentication_fast_responsive;
using namespace zentrel_network;

using namespace std::chrono_literals;
using testing_support::FakeGateway;
using testing_support::FakeResponse;

namespace {

// The QML resource that open loads into the window.
const QUrl loginScreen(QStringLiteral("qrc:/qt/qml/Zentrel/AuthenticationFastResponsive/LoginScreen.qml"));
// Gateway paths; fake responses are registered against these and sent requests are compared with
// them.
const QByteArray registerUser = "/Idp/UserRegistration/RegisterUser";
const QByteArray passwordLess = "/Idp/Account/Login/PasswordLess";
const QByteArray generateCaptcha = "/Idp/Account/GenerateCaptcha";
const QByteArray verifyCaptcha = "/Idp/Account/VerifyCaptcha";
// Exact RGB colours compared against the code cell borders and the resend button text.
const QColor red(0xFF, 0x52, 0x52);
const QColor primary(0x00, 0x4C, 0x52);
const QColor grey(0x9E, 0x9E, 0x9E);

// Started without being awaited; answered is set only on success, so a failed sentinel shows up as
// a timeout in requestsAfterSentinel. The shared_ptr copy lives in the coroutine frame while it
// suspends.
QCoro::Task<> sendSentinel(std::shared_ptr<ApiBaseHelper> client, bool* answered) {
    try {
        co_await client->get(QStringLiteral("/sentinel"));
        *answered = true;
    } catch (...) {
    }
}

} // namespace

// The sign-in page and the captcha dialog in a window, over the real gateway client and the fake gateway.
class TestSignInScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeGateway> gateway;
    // The fake clock drives the countdown and the sign-in delay through clock.advance.
    std::unique_ptr<testing_support::ScopedFakeClock> time;
    std::unique_ptr<SignInWindow> view;

    // Read from the page's "bloc" property on every call, so it always follows the page currently
    // loaded.
    RegisterBloc* bloc() const { return view->page()->property("bloc").value<RegisterBloc*>(); }
    // Logs the missing name so that a later null check shows which item was absent.
    QQuickItem* item(const char* name) const {
        auto* found = view->find(QString::fromLatin1(name));
        if (!found) {
            qWarning("no item %s", name);
        }
        return found;
    }
    // The editable input inside a kit text field.
    QQuickItem* inputOf(const char* field) const {
        QQuickItem* outer = item(field);
        return outer ? outer->findChild<QQuickItem*>(QStringLiteral("zentrelTextFieldInput")) : nullptr;
    }
    // Gives a placeholder when no error line exists, so an empty expected message cannot match a
    // missing line.
    QString errorLineOf(const char* field) const {
        QQuickItem* outer = item(field);
        auto* line =
            outer ? outer->findChild<QQuickItem*>(QStringLiteral("zentrelTextFieldErrorText")) : nullptr;
        return line ? line->property("text").toString() : QStringLiteral("<no error line>");
    }
    // Cells are named CodeCell0 to CodeCell5; a missing cell gives an invalid QColor, which equals
    // neither red nor primary.
    QColor cellBorder(int index) const {
        QQuickItem* cell = item(qPrintable(QStringLiteral("CodeCell%1").arg(index)));
        return cell ? cell->property("border").value<QObject*>()->property("color").value<QColor>()
                    : QColor();
    }

    // Once the gateway has sent what it had to, one more request through the same client and its answer:
    // whatever the page would still have sent has gone first. The requests besides the sentinel; -1 when
    // the sentinel does not come through.
    int requestsAfterSentinel() {
        // Returns -1 when the gateway does not become idle.
        if (!gateway->waitUntilIdle()) {
            return -1;
        }
        gateway->on("GET", "/sentinel", FakeResponse::json(200, "{}"));
        bool answered = false;
        sendSentinel(app_services::AppServices::instance().typeRegistry().get<ApiBaseHelper>(), &answered);
        // Waits up to 10000 ms for the sentinel's answer.
        if (!QTest::qWaitFor([&answered] { return answered; }, 10000)) {
            return -1;
        }
        int others = 0;
        for (const auto& request : gateway->requests()) {
            // Every sentinel is left out, including those from earlier calls in the same test.
            others += request.target == "/sentinel" ? 0 : 1;
        }
        return others;
    }

    // Loads the login screen at the given size, 1000 by 720 by default.
    bool open(int width = 1000, int height = 720) { return view->load(loginScreen, width, height); }
    // Types a valid number and asks for a code; the page then shows the code step.
    bool toCodeStep() {
        // A 200 answer to registration is what moves the page on to the code step.
        gateway->on("POST", registerUser, FakeResponse::json(200, "{}"));
        view->type(inputOf("PhoneNumberTextField"), QStringLiteral("09123456789"));
        view->click(item("RegisterByPhoneButton"));
        return QTest::qWaitFor(
            [this] { return view->find(QStringLiteral("CodeVerificationView")) != nullptr; });
    }

private slots:
    void init() {
        gateway = std::make_unique<FakeGateway>();
        time = std::make_unique<testing_support::ScopedFakeClock>();
        // This token source reports that no token is stored.
        ApiBaseHelper::TokenSource tokens{
            [] { return false; }, [] { return std::optional<QString>(); }, [] {}, {}};
        ApiBaseHelper::initialize(
            gateway->baseUrl(),
            [] {
                // The opener is looked up each time the callback fires; nothing happens when none
                // is set.
                if (const auto& open = app_services::AppServices::instance().captchaDialogOpener()) {
                    open();
                }
            },
            [](const CustomBehaviorModel&) {}, QStringLiteral("0b8a1f36-2a52-4c37-9a33-4c1d2e5f6a7b"), tokens,
            app_services::AppServices::instance().typeRegistry());
        view = std::make_unique<SignInWindow>();
    }
    // The window goes first, then the clock, then the gateway.
    void cleanup() {
        view.reset();
        time.reset();
        gateway.reset();
    }

    // The button height depends on the window width: 44 at 600, 48 at 1000 and 52 at 1400.
    void cardAndButtons_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("buttonHeight");
        QTest::newRow("small 600") << 600 << 44.0;
        QTest::newRow("medium 1000") << 1000 << 48.0;
        QTest::newRow("large 1400") << 1400 << 52.0;
    }
    void cardAndButtons() {
        QFETCH(int, width);
        QFETCH(qreal, buttonHeight);
        QVERIFY(open(width, 800));
        QQuickItem* card = item("LoginCard");
        QVERIFY(card);
        // The card keeps 380 by 560 at every width. Its centre (190, 280) maps to the window
        // centre; at width 600 and height 800 that is (300, 400).
        QCOMPARE(card->size(), QSizeF(380, 560));
        const QPointF centre = card->mapToScene(QPointF(190, 280));
        QCOMPARE(centre, QPointF(width / 2.0, 400));
        QCOMPARE(item("RegisterByPhoneButton")->height(), buttonHeight);
        // The field height stays 44 at every width, unlike the button height.
        QCOMPARE(item("PhoneNumberTextField")->property("fieldHeight").toReal(), 44.0);

        QVERIFY(toCodeStep());
        QCOMPARE(item("LoginCard")->size(), QSizeF(380, 560));
        QCOMPARE(item("VerifyCodeButton")->height(), buttonHeight);
        // Everything stays inside the card.
        for (const char* name : {"TextWelcomeWidget", "CodeVerificationTextField",
                                 "RegenrateVerifyCodeTextButton", "VerifyCodeButton", "BackTextIconButton"}) {
            // Each item's rectangle, mapped into card coordinates, must lie inside the card's
            // bounds.
            const QRectF box = item(name)->mapRectToItem(card, QRectF(QPointF(), item(name)->size()));
            QVERIFY2(QRectF(0, 0, 380, 560).contains(box), name);
        }
    }

    // Persian digits become ASCII digits, input stops at 11 characters, and a letter is dropped;
    // "0912a" keeps "0912".
    void numberField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("persian digits") << "۰۹۱۲۳۴۵۶۷۸۹" << "09123456789";
        QTest::newRow("mixed digits") << "09۱2" << "0912";
        QTest::newRow("twelfth character") << "091234567890" << "09123456789";
        QTest::newRow("letter") << "0912a" << "0912";
        QTest::newRow("letter after persian digits") << "۰۹x" << "09";
        // clang-format on
    }
    void numberField() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QVERIFY(open());
        QQuickItem* input = inputOf("PhoneNumberTextField");
        view->type(input, typed);
        QCOMPARE(input->property("text").toString(), kept);
        // The bloc's state holds the same filtered text as the field.
        QCOMPARE(bloc()->state().phoneNumber, kept);
    }

    void refusedNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // An empty field gives the empty-number message; a second digit of 8 gives the
        // invalid-number message.
        QTest::newRow("empty") << "" << RegisterBloc::emptyPhoneNumberMessage;
        QTest::newRow("second digit 8") << "08123456789" << RegisterBloc::invalidPhoneNumberMessage;
    }
    void refusedNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(open());
        view->type(inputOf("PhoneNumberTextField"), typed);
        view->click(item("RegisterByPhoneButton"));
        QCOMPARE(errorLineOf("PhoneNumberTextField"), message);
        // A refused number sends nothing.
        QCOMPARE(gateway->requestCount(), 0);
        // The next edit clears it.
        QTest::keyClick(view->window(), typed.isEmpty() ? Qt::Key_1 : Qt::Key_Backspace);
        QCOMPARE(errorLineOf("PhoneNumberTextField"), QString());
    }

    void codeRequestInProgress() {
        QVERIFY(open());
        auto held = FakeResponse::json(200, "{}");
        // With hold set, the gateway keeps the answer until release, so the button stays in
        // loading mode.
        held.hold = true;
        gateway->on("POST", registerUser, held);
        view->type(inputOf("PhoneNumberTextField"), QStringLiteral("09123456789"));
        QQuickItem* button = item("RegisterByPhoneButton");
        view->click(button);
        QVERIFY(gateway->waitForRequests(1));
        QCOMPARE(gateway->requests().at(0).body, QByteArray(R"({"phone":"09123456789"})"));
        QVERIFY(button->property("isLoadingMode").toBool());
        // While loading, the button hides its label by setting its opacity to 0.
        QCOMPARE(button->findChild<QQuickItem*>(QStringLiteral("zentrelButtonLabel"))->opacity(), 0.0);
        // This second click lands while the button is still loading.
        view->click(button);
        // One request means the second click sent nothing.
        QCOMPARE(requestsAfterSentinel(), 1);
        gateway->release();
        QTRY_VERIFY(view->find(QStringLiteral("CodeVerificationView")));
    }

    void countdownAndResend() {
        QVERIFY(open());
        QVERIFY(toCodeStep());
        QQuickItem* countdown = item("CounterDownText");
        QQuickItem* resend = item("RegenrateVerifyCodeTextButton");
        // The countdown starts at 01:00 and is shown right after the code step opens.
        QCOMPARE(countdown->property("text").toString(), QStringLiteral("01:00"));
        QVERIFY(countdown->isVisible());
        // After each second while time remains, the countdown stays visible and resend stays
        // disabled. When left reaches 0 the countdown hides and resend enables. Text and grey
        // colour are checked at 59 and at 1.
        for (int left = 59; left >= 0; --left) {
            time->clock.advance(1s);
            QCOMPARE(countdown->isVisible(), left > 0);
            QCOMPARE(resend->isEnabled(), left == 0);
            if (left == 59 || left == 1) {
                QCOMPARE(countdown->property("text").toString(),
                         left == 59 ? QStringLiteral("00:59") : QStringLiteral("00:01"));
                const QColor colour =
                    resend->property("contentItem").value<QQuickItem*>()->property("color").value<QColor>();
                QCOMPARE(colour, grey);
            }
        }
        const QColor colour =
            resend->property("contentItem").value<QQuickItem*>()->property("color").value<QColor>();
        // Once the countdown ends, the resend text turns from grey to primary.
        QCOMPARE(colour, primary);
        view->click(resend);
        // Request 0 is the first registration and request 1 is the resend.
        QVERIFY(gateway->waitForRequests(2));
        // A resend restarts the countdown at 01:00 and disables resend again.
        QTRY_VERIFY(countdown->isVisible());
        QCOMPARE(countdown->property("text").toString(), QStringLiteral("01:00"));
        QVERIFY(!resend->isEnabled());
    }

    void rejectedCodeTurnsCellsRed() {
        QVERIFY(open());
        QVERIFY(toCodeStep());
        // Five digits are one short of the six cells.
        view->type(item("CodeVerificationInput"), QStringLiteral("12345"));
        for (int i = 0; i < 6; ++i) {
            // No cell is red before the code is submitted.
            QVERIFY(cellBorder(i) != red);
        }
        view->click(item("VerifyCodeButton"));
        for (int i = 0; i < 6; ++i) {
            // Submitting five digits turns all six cells red and shows the missing-code message.
            QCOMPARE(cellBorder(i), red);
        }
        QCOMPARE(item("ErrorTextFiled")->property("text").toString(), RegisterBloc::missingVerifyCodeMessage);
        // The screenshot helper must return a non-empty result.
        QVERIFY(!testing_support::saveScreenshot(view->window(), QStringLiteral("signin_code_step_error"))
                     .isEmpty());

        // The sixth digit clears the error: borders go back to primary and the message is emptied.
        view->typeText(QStringLiteral("6"));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(cellBorder(i), primary);
        }
        QCOMPARE(item("ErrorTextFiled")->property("text").toString(), QString());
        // Still only the registration request: the clock has not moved, so the delayed sign-in has
        // not gone out.
        QCOMPARE(gateway->requestCount(), 1);
    }

    void sixthDigitSignsIn() {
        QVERIFY(open());
        QVERIFY(toCodeStep());
        gateway->on("POST", passwordLess, FakeResponse::json(400, R"({"message":"کد اشتباه است"})"));
        // Persian digits typed into the code field arrive as ASCII digits; letters stay out.
        view->type(item("CodeVerificationInput"), QStringLiteral("۱۲a3456"));
        QCOMPARE(item("CodeVerificationInput")->property("text").toString(), QStringLiteral("123456"));
        view->click(item("VerifyCodeButton"));
        // The sign-in goes out 500 ms after the click: at 499 ms there is still one request, and
        // one more millisecond sends the second.
        time->clock.advance(499ms);
        QCOMPARE(gateway->requestCount(), 1);
        time->clock.advance(1ms);
        QVERIFY(gateway->waitForRequests(2));
        QCOMPARE(gateway->requests().at(1).target, passwordLess);
        QCOMPARE(gateway->requests().at(1).body,
                 QByteArray(R"({"phone":"09123456789","verifyCode":"123456"})"));
        // Loading ends once the 400 answer has arrived.
        QTRY_VERIFY(!bloc()->state().codeVerficationLoading());
        // Two requests: the refused code is not sent again.
        QCOMPARE(requestsAfterSentinel(), 2);
    }

    // Enter and the keypad's Enter in a step's field do what the step's button does, loading mode
    // included.
    void enterSubmits_data() {
        QTest::addColumn<bool>("codeStep");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("number field, Return") << false << false;
        QTest::newRow("number field, keypad Enter") << false << true;
        QTest::newRow("code field, Return") << true << false;
        QTest::newRow("code field, keypad Enter") << true << true;
    }
    void enterSubmits() {
        QFETCH(bool, codeStep);
        QFETCH(bool, keypad);
        // Return is sent without a modifier; keypad Enter is sent with KeypadModifier.
        const auto pressEnter = [this, keypad] {
            QTest::keyClick(view->window(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        };
        QVERIFY(open());
        if (!codeStep) {
            auto held = FakeResponse::json(200, "{}");
            held.hold = true;
            gateway->on("POST", registerUser, held);
            view->type(inputOf("PhoneNumberTextField"), QStringLiteral("09123456789"));
            pressEnter();
            QVERIFY(gateway->waitForRequests(1));
            QCOMPARE(gateway->requests().at(0).target, registerUser);
            // Enter puts the button into loading mode, just as a click does.
            QVERIFY(item("RegisterByPhoneButton")->property("isLoadingMode").toBool());
            pressEnter(); // the button is loading: nothing more goes out
            QCOMPARE(requestsAfterSentinel(), 1);
            gateway->release();
            QTRY_VERIFY(view->find(QStringLiteral("CodeVerificationView")));
            return;
        }
        QVERIFY(toCodeStep());
        view->type(item("CodeVerificationInput"), QStringLiteral("12345"));
        pressEnter();
        // Five digits plus Enter give the same message as the button, and nothing is sent.
        QCOMPARE(item("ErrorTextFiled")->property("text").toString(), RegisterBloc::missingVerifyCodeMessage);
        QCOMPARE(gateway->requestCount(), 1);
        // The field keeps the keys: the sixth digit goes in and is sent on its own.
        view->typeText(QStringLiteral("6"));
        // The same 500 ms delay as with a click; after it the full code goes out.
        time->clock.advance(500ms);
        QVERIFY(gateway->waitForRequests(2));
        QCOMPARE(gateway->requests().at(1).body,
                 QByteArray(R"({"phone":"09123456789","verifyCode":"123456"})"));
    }

    void backToNumberStep() {
        QVERIFY(open());
        QVERIFY(toCodeStep());
        view->type(item("CodeVerificationInput"), QStringLiteral("12"));
        // The back button returns to the number step.
        view->click(item("BackTextIconButton"));
        QTRY_VERIFY(view->find(QStringLiteral("LoginOrRegisterView")));
        QVERIFY(!view->find(QStringLiteral("CodeVerificationView")));
        // The number typed earlier is kept.
        QCOMPARE(inputOf("PhoneNumberTextField")->property("text").toString(), QStringLiteral("09123456789"));
        // The 200 handler registered by toCodeStep still answers this second registration.
        view->click(item("RegisterByPhoneButton"));
        QTRY_VERIFY(view->find(QStringLiteral("CodeVerificationView")));
        QCOMPARE(item("CodeVerificationInput")->property("text").toString(), QString()); // made afresh
    }

    void screenshots() {
        QVERIFY(open(1000, 720));
        // Ten digits, one short of a full number.
        view->type(inputOf("PhoneNumberTextField"), QStringLiteral("0912345678"));
        // Once the field has text, its label scales to 0.75; QTRY waits for that animation.
        QTRY_COMPARE(item("PhoneNumberTextField")
                         ->findChild<QQuickItem*>(QStringLiteral("zentrelTextFieldLabel"))
                         ->scale(),
                     0.75);
        QVERIFY(
            !testing_support::saveScreenshot(view->window(), QStringLiteral("signin_number_step")).isEmpty());
        // Appends the eleventh digit, which makes the number complete.
        view->type(inputOf("PhoneNumberTextField"), QStringLiteral("9"));
        gateway->on("POST", registerUser, FakeResponse::json(200, "{}"));
        view->click(item("RegisterByPhoneButton"));
        QTRY_VERIFY(view->find(QStringLiteral("CodeVerificationView")));
        // Thirteen seconds into the countdown, so the screenshot shows 00:47.
        time->clock.advance(13s);
        view->type(item("CodeVerificationInput"), QStringLiteral("123"));
        QTRY_COMPARE(item("CodeVerificationInput")->property("text").toString(), QStringLiteral("123"));
        QVERIFY(!testing_support::saveScreenshot(view->window(), QStringLiteral("signin_code_step_countdown"))
                     .isEmpty());

        // The card's layout, read off the items: the back button at the left edge, the resend button at
        // the right, the countdown at the left.
        QQuickItem* card = item("LoginCard");
        auto xIn = [card](QQuickItem* it) {
            return it->mapToItem(card, QPointF()).x();
        };
        // The thresholds are 60 from the left edge and 320 from it, out of the card's 380 width.
        QVERIFY(xIn(item("BackTextIconButton")) < 60);
        QVERIFY(xIn(item("RegenrateVerifyCodeTextButton")) + item("RegenrateVerifyCodeTextButton")->width() >
                320);
        QVERIFY(xIn(item("CounterDownText")) < 60);
        QVERIFY(xIn(item("TextWelcomeWidget")) + item("TextWelcomeWidget")->width() > 320);
    }

    void captchaDialog() {
        // The captcha's picture stands on a host that does not exist; Qt's image reports the failed fetch.
        testing_support::allowQmlWarning(QRegularExpression(QStringLiteral(R"(captcha\.lumora\.invalid)")));
        QVERIFY(open(1000, 720));
        {
            // The dialog's component must compile in the page's own engine; the scope destroys the
            // component before the flow starts.
            QQmlComponent component(qmlEngine(view->find("root")), CaptchaDialog::component);
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        }
        // A 499 answer to registration sets off the captcha callback and, through it, the dialog
        // opener.
        gateway->on("POST", registerUser, FakeResponse::json(499, "{}"));
        auto image = FakeResponse::json(
            200, R"({"captchaId":"1","captchaImgUrl":"https://captcha.lumora.invalid/c/1.png",)"
                 R"("captchaText":"t1","captchaToken":"k1"})");
        // The image answer is held so that the loading spinner can be seen.
        image.hold = true;
        gateway->on("GET", generateCaptcha, image);
        gateway->on("POST", verifyCaptcha, FakeResponse::json(200, "{}"));

        // Two dialogs of other screens are open when the 499 comes.
        const QUrl other = QUrl::fromLocalFile(QStringLiteral(LUMORA_TEST_DATA_DIR "/OtherDialog.qml"));
        // Both calls must succeed, leaving two dialogs on the router's stack.
        QVERIFY(view->router().dialogs().open(other));
        QVERIFY(view->router().dialogs().open(other));
        QCOMPARE(view->router().dialogs().openCount(), 2);

        bloc()->setPhoneNumber(QStringLiteral("09123456789"));
        bloc()->loginOrRegisterByPhoneNumber();
        // The captcha dialog becomes the third open dialog.
        QTRY_COMPARE(view->router().dialogs().openCount(), 3);
        // Request 0 is the registration and request 1 is the first captcha fetch.
        QVERIFY(gateway->waitForRequests(2));
        QCOMPARE(gateway->requests().at(1).target, generateCaptcha);
        QVERIFY(!gateway->requests().at(1).hasHeader("Authorization"));
        QTRY_VERIFY(view->findObject(QStringLiteral("CaptchaDialog")));
        QVERIFY(
            item("CaptchaImageArea")->findChild<QQuickItem*>(QStringLiteral("zentrelSpinner"))->isVisible());

        // Its own field, not the sign-in field's name.
        QQuickItem* captchaField = item("CaptchaTextField");
        QVERIFY(captchaField);
        QVERIFY(captchaField != item("PhoneNumberTextField"));
        QVERIFY(view->find(QStringLiteral("PhoneNumberTextField")));
        // Exactly one PhoneNumberTextField exists, so the captcha field does not reuse that name.
        QCOMPARE(view->findItems(QStringLiteral("PhoneNumberTextField")).size(), 1);

        // The image box is 180 × 68, in the middle of its share of the row.
        QQuickItem* imageArea = item("CaptchaImageArea");
        QCOMPARE(imageArea->size(), QSizeF(180, 68));
        const QQuickItem* box = imageArea->parentItem();
        // The image's centre sits at (46 + 40) / 136 of the parent's width; a parent 272 wide puts
        // it at 172.
        const qreal slotCentre = box->width() * (46 + 40) / 136.0;
        QCOMPARE(imageArea->x() + imageArea->width() / 2, slotCentre);

        // Releasing the held answer lets the captcha data arrive.
        gateway->release();
        QTRY_VERIFY(item("CaptchaImage")->isVisible());
        // The address does not resolve: the image falls back to the splash picture.
        QTRY_VERIFY(item("CaptchaImage")->property("failed").toBool());
        QTRY_COMPARE(item("CaptchaImage")
                         ->findChild<QQuickItem*>(QStringLiteral("zentrelFadeInImageFallback"))
                         ->property("status")
                         .toInt(),
                     1); // Image.Ready
        QVERIFY(!testing_support::saveScreenshot(view->window(), QStringLiteral("signin_captcha_dialog"))
                     .isEmpty());

        // Not dismissable: neither a click beside it nor Escape closes it.
        QTest::mouseClick(view->window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::keyClick(view->window(), Qt::Key_Escape);
        // Delivers posted events, so any close would already have begun.
        QCoreApplication::sendPostedEvents();
        // A popup that starts to close is no longer "opened", whatever its exit transition takes.
        QVERIFY(view->findObject(QStringLiteral("CaptchaDialog"))->property("opened").toBool());
        // All three dialogs are still open.
        QCOMPARE(view->router().dialogs().openCount(), 3);

        // One digit: the message and no request.
        QQuickItem* captchaInput = inputOf("CaptchaTextField");
        // A single Persian digit becomes "4"; one digit is refused with a message and nothing is
        // sent.
        view->type(captchaInput, QStringLiteral("۴"));
        QCOMPARE(captchaInput->property("text").toString(), QStringLiteral("4"));
        view->click(item("CaptchaVerifyButton"));
        QCOMPARE(errorLineOf("CaptchaTextField"), QStringLiteral("کد امنیتی وارد شده اشتباه است"));
        // Enter does what "تایید" does: the same message, no request.
        QTest::keyClick(view->window(), Qt::Key_Return);
        QCOMPARE(errorLineOf("CaptchaTextField"), QStringLiteral("کد امنیتی وارد شده اشتباه است"));
        // Requests so far: the registration and the first captcha fetch.
        QCOMPARE(requestsAfterSentinel(), 2); // the sentinel is request 2 from here on

        // After "تایید" the keys go on into the code field.
        view->typeText(QStringLiteral("8"));
        // Focus stays in the captcha input after the button is pressed.
        QCOMPARE(captchaInput->property("text").toString(), QStringLiteral("48"));

        // A refresh fetches one more image and keeps the typed code; the keys still go into the field.
        gateway->on(
            "GET", generateCaptcha,
            FakeResponse::json(200, R"({"captchaImgUrl":null,"captchaText":"t2","captchaToken":"k2"})"));
        view->click(item("RefreshButton"));
        // Index 3 follows the sentinel at index 2.
        QVERIFY(gateway->waitForRequests(4));
        QCOMPARE(gateway->requests().at(3).target, generateCaptcha);
        QTRY_VERIFY(item("CaptchaImageFailureText")->isVisible()); // an answer without an image address
        QCOMPARE(captchaInput->property("text").toString(), QStringLiteral("48"));
        view->typeText(QStringLiteral("3"));
        QCOMPARE(captchaInput->property("text").toString(), QStringLiteral("483"));

        // The keypad's Enter sends the code.
        QTest::keyClick(view->window(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(gateway->waitForRequests(5));
        QCOMPARE(gateway->requests().at(4).target, verifyCaptcha);
        // The body carries the text and token of the latest answer, t2 and k2, so a refresh
        // replaces the earlier values.
        QCOMPARE(gateway->requests().at(4).body,
                 QByteArray(R"({"captchaText":"t2","captchaToken":"k2","captchaCode":"483"})"));
        // The captcha and both dialogs beneath it close.
        QTRY_COMPARE(view->router().dialogs().openCount(), 0);
        QTRY_VERIFY(!view->findObject(QStringLiteral("CaptchaDialog")));
        // Four requests: the registration, two captcha fetches and the verification.
        QCOMPARE(requestsAfterSentinel(), 4); // the refused sign-in is not repeated
    }
};

LUMORA_QML_TEST_MAIN(TestSignInScreens)
#include "tst_sign_in_screens.moc"
