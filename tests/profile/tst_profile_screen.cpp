// The profile page in a window, right to left, at the three screen classes: its rows, its number fields,
// the confirm button with the validation and the dialog, the birth-date picker and a fresh form on every
// visit.
#include "profile_fixture.h"
#include "qml_warnings.h"
#include "sign_in_window.h"

#include "orvanta/configs/get_it.h"
#include "orvanta/cubits/profile/profile_messages.h"
#include "orvanta/routes/router.h"
#include "orvanta/utils/jalali_calendar.h"
#include "screenshot.h"
#include "task_helpers.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QtTest>

using namespace std::chrono_literals;
using namespace profile_test;
namespace messages = orvanta::cubits::profile::messages;
using testing_support::FakeResponse;

namespace {

// The file service's answer to the upload of a new card.
const QByteArray kUploadedCard =
    R"({"data":[{"id":"1","url":"http://127.0.0.1:9/view/1","downloadUrl":"http://127.0.0.1:9/new"}]})";

// Address of the profile page that the tests put into the window's pageLoader; setting it back
// after clearing the source builds the page anew, which is how the tests make a second visit.
const QUrl profileScreen(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/Profile/ProfileScreen.qml"));

// A picture of a card, as the gateway would serve the image on record.
QByteArray cardPicture() {
    // Draws a plain card in memory and encodes it as PNG bytes, so the gateway can serve a real
    // image and the page's image frame can finish loading without any file on disk.
    QImage image(480, 300, QImage::Format_RGB32);
    image.fill(QColor(0xFF37474F));
    QPainter painter(&image);
    painter.fillRect(QRect(24, 24, 120, 150), QColor(0xFFB0BEC5));
    painter.fillRect(QRect(170, 60, 260, 20), QColor(0xFFECEFF1));
    painter.fillRect(QRect(170, 110, 200, 20), QColor(0xFFECEFF1));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

// Each test slot opens the page through show or open, drives it through the window helper, and
// checks the holder's state, the gateway's recorded requests and the fixture's error and success
// lists; init and cleanup give every case new services.
class TestProfileScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<ProfileFixture> f;
    // Recreated for every case in init and destroyed in cleanup only after the page and its
    // dialogs are gone.
    std::unique_ptr<SignInWindow> w;
    // Shared with the service locator's factory, so the page and the test both reach the same
    // holder until cleanup drops both references.
    std::shared_ptr<ProfileCubit> cubit;

    // `info` with its image on record served by the fake gateway.
    Json served(Json info) const {
        // Only a string value is replaced: a null image stays null, so no route is registered and
        // the page has no image on record to show.
        if (info["nationalCodeImage"].is_string()) {
            info["nationalCodeImage"] =
                (f->gateway.baseUrl() + QStringLiteral("/files/card.png")).toStdString();
            // Registering the route here ties the served record and the gateway's answer together,
            // so the page's request for the image on record gets the PNG from cardPicture.
            f->gateway.on("GET", "/files/card.png", FakeResponse::text(200, cardPicture(), "image/png"));
        }
        return info;
    }
    // The page over `holder` as the service locator's, in a window of that size.
    void show(std::unique_ptr<ProfileCubit> holder, int width, int height) {
        // The confirm step calls into the configs' dialog function, so pressing the page's submit
        // button opens the real ConfirmUpdateProfileDialog through the router.
        f->openConfirmDialog = [](ProfileCubit& confirmed) {
            orvanta::configs::confirmUpdateProfileDialog(confirmed);
        };
        // CppOwnership keeps the QML engine from deleting the holder; its lifetime is left to the
        // shared pointer set up on the next line.
        QQmlEngine::setObjectOwnership(holder.get(), QQmlEngine::CppOwnership);
        // The deleter uses deleteLater rather than delete, so the holder is destroyed from the
        // event loop after QML has let go of it; cleanup flushes DeferredDelete events to make
        // that happen before the fixture is torn down.
        cubit = std::shared_ptr<ProfileCubit>(holder.release(), [](ProfileCubit* c) { c->deleteLater(); });
        // The factory returns the captured pointer on every call, so the locator hands out this
        // same holder and keeps it alive until getIt().reset() in cleanup.
        orvanta::configs::getIt().registerLazySingleton<ProfileCubit>([shared = cubit] { return shared; });
        w->resize(width, height);
        // The page asks the locator for its holder when it loads, so the registration above must
        // come before the source is set.
        w->find("pageLoader")->setProperty("source", profileScreen);
    }
    // The page over a holder that has loaded `info`, in a window of that size.
    bool open(int width, int height, Json info = validPeopleInfo()) {
        // The info goes through served first, so an image on record points at the fake gateway
        // before the holder loads it.
        std::unique_ptr<ProfileCubit> loaded = f->loadedCubit(served(std::move(info)));
        // A holder that failed to load makes open return false, which the callers turn into a
        // failed QVERIFY instead of dereferencing null.
        if (!loaded) {
            return false;
        }
        show(std::move(loaded), width, height);
        // LoadedView appears only once the page shows the form; qWaitFor gives up after its
        // default timeout and returns false.
        return QTest::qWaitFor([this] { return w->find("LoadedView"); });
    }

    QQuickItem* input(const char* field) const {
        QQuickItem* item = w->find(QString::fromLatin1(field));
        // The text editor is a named child inside each field wrapper; a missing wrapper gives
        // null, which callers such as shown handle.
        return item ? item->findChild<QQuickItem*>(QStringLiteral("zentrelTextFieldInput")) : nullptr;
    }
    QString errorLine(const char* field) const {
        QQuickItem* item = w->find(QString::fromLatin1(field));
        QObject* line =
            item ? item->findChild<QObject*>(QStringLiteral("zentrelTextFieldErrorText")) : nullptr;
        // A missing error line yields a marker text rather than a crash, so a QCOMPARE against the
        // expected message fails with a readable value.
        return line ? line->property("text").toString() : QStringLiteral("(no error line)");
    }
    // Scrolls the form so that `item` is in view.
    void reveal(QQuickItem* item) const {
        auto* view = w->find("LoadedView");
        auto* content = view->property("contentItem").value<QQuickItem*>();
        // The item's top in the flickable's content coordinates is the scroll offset that would
        // put it at the top of the view.
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        // The largest valid contentY is contentHeight minus the view height, with zero as the
        // floor when the content fits.
        const qreal most = std::max<qreal>(0, view->property("contentHeight").toReal() - view->height());
        // The item is placed 120 pixels below the top, within the valid range: with content 2000
        // and view 1000, an item at 1500 gives 1380, clamped to 1000; an item at 50 gives -70,
        // clamped to 0.
        view->setProperty("contentY", std::clamp<qreal>(top - 120, 0, most));
        // Events are processed so the new scroll position applies before the next click finds the
        // item by its scene position.
        QCoreApplication::processEvents();
    }
    void clearAndType(const char* field, const QString& text) {
        QQuickItem* box = input(field);
        reveal(box);
        // The click gives the box focus, so the key presses that follow reach it rather than
        // another item.
        w->click(box);
        // Ctrl+A selects the whole text and Backspace deletes it, so typing replaces the old value
        // instead of being added to it.
        QTest::keyClick(w->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->window(), Qt::Key_Backspace);
        w->typeText(text);
    }
    // Saves what the window shows once a frame at its present size and content has been drawn.
    bool screenshot(const QString& name) const {
        // The spy is created before update is requested, so a frame swapped right after the
        // request is still counted.
        QSignalSpy swapped(w->window(), &QQuickWindow::frameSwapped);
        w->window()->update();
        // Waits up to 3000 ms for a drawn frame; false on a timeout or when saveScreenshot returns
        // an empty path.
        return swapped.wait(3000) && !testing_support::saveScreenshot(w->window(), name).isEmpty();
    }
    QString shown(const char* field) const {
        QQuickItem* box = input(field);
        // Returns a marker text when the field is missing, so comparisons fail with a readable
        // value.
        return box ? box->property("text").toString() : QStringLiteral("(no field)");
    }
    bool isShown(const char* name) const {
        QQuickItem* item = w->find(QString::fromLatin1(name));
        // True only when the item exists and is visible; items unloaded from the page give false.
        return item && item->isVisible();
    }
    // Each text field of the page and where its value stands in a learner record, which is also where
    // the update's body carries it.
    static const QList<std::pair<const char*, QStringList>>& fieldsAndKeys() {
        static const QList<std::pair<const char*, QStringList>> all{
            {"NamePersianTextField", {"firstName"}},
            {"LastNamePersianTextField", {"lastName"}},
            {"NameEnglishTextField", {"enFirstName"}},
            {"LastNameEnglishTextField", {"enLastName"}},
            {"TelephoneTextField", {"telephone"}},
            {"NationalCodeTextField", {"nationalCode"}},
            {"FatherNameTextField", {"fatherName"}},
            {"JobTextField", {"job"}},
            {"FieldOfStudyTextField", {"fieldOfStudy"}},
            {"EmailTextField", {"email"}},
            {"ProvinceTextField", {"province"}},
            {"CityTextField", {"city"}},
            {"AddressTextField", {"address", "addressText"}},
            {"PostalCodeTextField", {"address", "postalCode"}},
        };
        return all;
    }
    static QString valueAt(const Json& object, const QStringList& keys) {
        const Json* value = &object;
        for (const QString& key : keys) {
            if (!value->is_object() || !value->contains(key.toStdString())) {
                // A missing key or a non-object on the path gives a marker naming the key, so the
                // comparison fails with the missing key in its message.
                return QStringLiteral("(no %1)").arg(key);
            }
            value = &value->at(key.toStdString());
        }
        // Strings are returned without quotes so they match a field's text; any other JSON value
        // is compared as its dump, so a number 5 becomes "5".
        return value->is_string() ? QString::fromStdString(value->get<std::string>())
                                  : QString::fromStdString(value->dump());
    }
    // Every text field shows its value of `record`, a learner record or an update's body.
    void expectFieldsShow(const Json& record) const {
        // Covers only the text fields in fieldsAndKeys; the birth date is checked separately
        // because the field shows a Jalali date rather than the record's value.
        for (const auto& [field, keys] : fieldsAndKeys()) {
            QCOMPARE(shown(field), valueAt(record, keys));
        }
    }
    // The body of the last update the gateway has read.
    Json lastUpdate() const {
        // Walks the recorded requests from the newest, so the first PUT found is the latest
        // update.
        for (auto request = f->gateway.requests().crbegin(); request != f->gateway.requests().crend();
             ++request) {
            if (request->method == "PUT") {
                return Json::parse(request->body.toStdString());
            }
        }
        // Without any PUT the result is a null Json, so valueAt on it reports each key as missing.
        return Json();
    }
    // How many updates the gateway has read.
    qsizetype updates() const {
        // Counts every PUT ever recorded in this case, so tests compare against an absolute number
        // of updates.
        return std::count_if(f->gateway.requests().begin(), f->gateway.requests().end(),
                             [](const auto& request) { return request.method == "PUT"; });
    }
    // "ثبت" of the page, then "ثبت" of its dialog.
    bool confirm() {
        pressSubmit();
        // The dialog is created only after the validation settles, so this waits for it to exist
        // and to report opened before clicking inside it.
        if (!QTest::qWaitFor([this] {
                QObject* confirmDialog = dialog("ConfirmUpdateProfileDialog");
                return confirmDialog && confirmDialog->property("opened").toBool();
            })) {
            // False when the dialog never opened, for example because validation failed; the
            // callers wrap this in QVERIFY.
            return false;
        }
        w->click(w->find("ConfirmUpdateProfileSubmit"));
        return true;
    }
    QObject* dialog(const char* name) const { return w->findObject(QString::fromLatin1(name)); }
    // The router's count of open dialogs, used to show that no confirm dialog came up.
    int openDialogs() const { return w->router().dialogs().openCount(); }
    void pressSubmit() {
        auto* button = w->find("UploadAndUpdateProfileButton");
        reveal(button);
        w->click(button);
        // The validation completes only after validationSettle on the fixture's fake clock;
        // advancing it makes the result arrive without a real wait.
        f->time.clock.advance(ProfileCubit::validationSettle);
    }

private slots:
    // Each case on fresh services: the fixture's clock first, then a window that takes them.
    void init() {
        // The fixture is made before the window so the window takes the fixture's services when it
        // loads.
        f = std::make_unique<ProfileFixture>();
        w = std::make_unique<SignInWindow>();
        // The window is loaded with no start page; each test sets pageLoader's source itself.
        QVERIFY(w->load(QUrl(), 1000, 1000));
    }
    void cleanup() {
        if (w) {
            // The page is unloaded before dialogs are closed and the window destroyed, so nothing
            // in it still uses the holder during teardown.
            w->find("pageLoader")->setProperty("source", QUrl());
            w->router().closeAllDialogs();
            // Closing is asynchronous; both dialogs have to be gone before the window that hosts
            // them is destroyed.
            QTRY_VERIFY(!dialog("PersianDatePickerDialog") && !dialog("ConfirmUpdateProfileDialog"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Order matters: window first, then the test's holder reference, then the locator's, so
        // the last shared pointer goes with the locator's reset and its deleteLater is flushed on
        // the following line.
        w.reset();
        cubit.reset();
        auto reset = orvanta::configs::getIt().reset();
        // The locator's reset is awaited before the deferred deletes are flushed.
        testing_support::finish(reset);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The fixture goes last, after everything that used its gateway and clock.
        f.reset();
    }

    // 600 is the small screen class with one field a row; 1000 and 1000-plus classes put two
    // fields a row.
    void oneOrTwoFieldsARow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("twoARow");
        QTest::newRow("small, 600") << 600 << false;
        QTest::newRow("medium, 1000") << 1000 << true;
        QTest::newRow("large, 1400") << 1400 << true;
    }
    void oneOrTwoFieldsARow() {
        QFETCH(int, width);
        QFETCH(bool, twoARow);
        QVERIFY(open(width, 1600));
        QQuickItem* first = w->find("NamePersianTextField");
        QQuickItem* second = w->find("LastNamePersianTextField");
        QQuickItem* row = w->find("PersonalDetailsRow");
        const QPointF a = first->mapToScene(QPointF(0, 0));
        const QPointF b = second->mapToScene(QPointF(0, 0));
        const QPointF rowAt = row->mapToScene(QPointF(0, 0));
        // The first field stands at the start edge, the right.
        QCOMPARE(a.x() + first->width(), rowAt.x() + row->width());
        if (twoARow) {
            QCOMPARE(a.y(), b.y());
            // Two a row, each field is the row width over 2.1: a 900-pixel row gives fields of
            // about 428.6 pixels, the rest left as the gap between them.
            QCOMPARE(first->width(), row->width() / 2.1);
            // The second at the far end of the row.
            QCOMPARE(b.x(), rowAt.x());
        } else {
            // One a row, the second field sits lower down and the first takes the full width.
            QVERIFY(b.y() > a.y());
            QCOMPARE(first->width(), row->width());
        }
        // The labels sit at the start of their fields.
        QQuickItem* label = first->findChild<QQuickItem*>(QStringLiteral("ProfileTextFieldLabel"));
        // The label's right edge, in scene coordinates, must meet the field's right edge, the
        // start edge in right to left.
        QCOMPARE(label->mapToScene(QPointF(label->width(), 0)).x(), a.x() + first->width());
        QCOMPARE(input("NamePersianTextField")->property("text").toString(), QStringLiteral("سارا"));
        QCOMPARE(input("BirthDateTextField")->property("text").toString(), QStringLiteral("1369/02/30"));
        // The image on record shows in the frame.
        QQuickItem* image = w->find("NationalCardImageOnRecord");
        QVERIFY(image->isVisible());
        // QTRY retries until the image finishes loading without failing, since the picture comes
        // over the fake gateway.
        QTRY_VERIFY(!image->property("loading").toBool() && !image->property("failed").toBool());
        auto* picture = image->findChild<QQuickItem*>(QStringLiteral("zentrelFadeInImageNetwork"));
        // Opacity reaching 1.0 means the fade-in of the network image has ended, so the screenshot
        // shows the card in full.
        QTRY_COMPARE(picture->opacity(), 1.0);
        QVERIFY(screenshot(QStringLiteral("profile-%1").arg(width)));
    }

    // Each row types a text into a number field and states what the field keeps: Persian digits
    // arrive as Latin digits, a letter is refused, and input past the length is cut off.
    void numberFields_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("telephone: Persian digits, twelfth refused") << QByteArray("TelephoneTextField") << "۰۲۱۸۸۷۷۶۶۵۵۹" << "02188776655";
        QTest::newRow("telephone: a letter refused") << QByteArray("TelephoneTextField") << "02a1" << "021";
        QTest::newRow("national code: eleventh refused") << QByteArray("NationalCodeTextField") << "00123456799" << "0012345679";
        // The postal code drops a leading zero: typing "05" keeps only "5".
        QTest::newRow("postal code: leading 0 dropped") << QByteArray("PostalCodeTextField") << "05" << "5";
        QTest::newRow("postal code: 00 refused") << QByteArray("PostalCodeTextField") << "00" << "0";
        QTest::newRow("postal code: eleventh refused") << QByteArray("PostalCodeTextField") << "۱۲۳۴۵۶۷۸۹۰۱" << "1234567890";
        // clang-format on
    }
    void numberFields() {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QVERIFY(open(1000, 1000));
        clearAndType(field.constData(), typed);
        // The field's text and the holder's state must agree, so the check covers both the page
        // and what an update would send.
        QCOMPARE(input(field.constData())->property("text").toString(), kept);
        const ProfileState& s = cubit->state();
        // Selects the state member that belongs to the field; any field other than these two is
        // taken as the postal code.
        const std::optional<QString> value = field == "TelephoneTextField"      ? s.telephone
                                             : field == "NationalCodeTextField" ? s.nationalCode
                                                                                : s.postalCode;
        QCOMPARE(value, kept);
    }

    void submittingAnInvalidForm() {
        Json info = validPeopleInfo();
        // A null image and a Latin city make the form invalid in two ways, one shown on a field's
        // error line and one on the card frame.
        info["nationalCodeImage"] = nullptr;
        info["city"] = "Tehran";
        QVERIFY(open(1000, 1000, info));
        // Taken after loading, so the check below shows the press sends nothing at all.
        const int requests = f->gateway.requestCount();
        pressSubmit();
        // Exactly one error, the invalid-form message, is reported for the whole form, not one for
        // each fault.
        QCOMPARE(f->errors, QStringList({messages::invalidForm}));
        QCOMPARE(openDialogs(), 0);
        QCOMPARE(errorLine("CityTextField"), messages::persianLetters);
        // A valid field carries an empty error line, so only fields at fault show a message.
        QCOMPARE(errorLine("NamePersianTextField"), QString());
        QCOMPARE(w->find("NationalCardImageMessage")->property("text").toString(), messages::nationalCard);
        QCOMPARE(w->find("NationalCardImageFrame")->property("borderColor").value<QColor>(),
                 QColor(0xFFE8505B));
        // No request goes out for an invalid form.
        QCOMPARE(f->gateway.requestCount(), requests);
        QVERIFY(screenshot(QStringLiteral("profile-messages")));

        // Editing a field clears only its message.
        clearAndType("CityTextField", QStringLiteral("شیراز"));
        // The city's message clears as soon as the field is edited, without a new submit, while
        // the card's message stays.
        QCOMPARE(errorLine("CityTextField"), QString());
        QCOMPARE(w->find("NationalCardImageMessage")->property("text").toString(), messages::nationalCard);
    }

    void submittingAValidForm() {
        QVERIFY(open(1400, 1000));
        pressSubmit();
        QVERIFY(f->errors.isEmpty());
        // Two steps: the dialog object exists first and then reports opened once its opening ends.
        QTRY_VERIFY(dialog("ConfirmUpdateProfileDialog"));
        QTRY_VERIFY(dialog("ConfirmUpdateProfileDialog")->property("opened").toBool());
        QVERIFY(screenshot(QStringLiteral("profile-confirm-dialog")));

        // "ویرایش" closes it and sends nothing.
        const int requests = f->gateway.requestCount();
        // The edit button closes the dialog and leaves the request count unchanged.
        w->click(w->find("ConfirmUpdateProfileEdit"));
        QTRY_COMPARE(openDialogs(), 0);
        QTRY_VERIFY(!dialog("ConfirmUpdateProfileDialog"));
        QCOMPARE(f->gateway.requestCount(), requests);

        // "ثبت" closes it and sends, the page's button busy meanwhile.
        FakeResponse held = FakeResponse::json(200, "{}");
        // A held answer keeps the update in flight, so the page's busy state can be checked before
        // release.
        held.hold = true;
        f->gateway.on("PUT", kUpdateTarget, held);
        pressSubmit();
        QTRY_VERIFY(dialog("ConfirmUpdateProfileDialog"));
        QTRY_VERIFY(dialog("ConfirmUpdateProfileDialog")->property("opened").toBool());
        w->click(w->find("ConfirmUpdateProfileSubmit"));
        // The update goes out only after the dialog's submit, as the first request after the count
        // taken earlier.
        QVERIFY(f->gateway.waitForRequests(requests + 1));
        QCOMPARE(f->gateway.requests().last().method, "PUT");
        QTRY_COMPARE(openDialogs(), 0);
        auto* button = w->find("UploadAndUpdateProfileButton");
        QVERIFY(button->property("isLoadingMode").toBool());
        // A press while busy does nothing.
        w->click(button);
        f->time.clock.advance(ProfileCubit::validationSettle);
        QCOMPARE(openDialogs(), 0);
        f->gateway.release();
        QTRY_VERIFY(!button->property("isLoadingMode").toBool());
        QCOMPARE(f->successes, QStringList({messages::updated}));
        // A second later the page reads the record again and shows the form it got.
        const int updated = f->gateway.requestCount();
        // The reload after a successful update runs on the fake clock, so advancing it one second
        // starts the new read.
        f->time.clock.advance(1s);
        QTRY_VERIFY(cubit->state().status == Status::loaded && w->find("LoadedView"));
        // Exactly one more request, the read of the profile.
        QCOMPARE(f->gateway.requestCount(), updated + 1);
        QCOMPARE(f->gateway.requests().last().target, kProfileTarget);
    }

    void theBirthDatePicker() {
        // A learner born before 1950 still sees the date.
        Json info = validPeopleInfo();
        // A birth date before 1950, which the field and the picker must still show in Jalali form.
        info["birthDate"] = "1949-03-01T00:00:00";
        QVERIFY(open(1000, 1000, info));
        QCOMPARE(input("BirthDateTextField")->property("text").toString(), QStringLiteral("1327/12/10"));
        w->click(input("BirthDateTextField"));
        QTRY_VERIFY(dialog("PersianDatePickerDialog"));
        QObject* picker = dialog("PersianDatePickerDialog");
        QTRY_VERIFY(picker->property("opened").toBool());
        QCOMPARE(w->findObject("PersianDatePickerSelection")->property("text").toString(),
                 QStringLiteral("سه‌شنبه ۱۰ اسفند ۱۳۲۷"));
        QVERIFY(screenshot(QStringLiteral("persian-date-picker")));

        // Right to left, the left arrow goes a day on; a week down; Enter picks.
        QTest::keyClick(w->window(), Qt::Key_Left);
        QTest::keyClick(w->window(), Qt::Key_Down);
        QTest::keyClick(w->window(), Qt::Key_Return);
        // The day arrives once the picker has finished closing.
        QTRY_COMPARE(cubit->state().birthDate->date(), QDate(1949, 3, 9));
        QCOMPARE(input("BirthDateTextField")->property("text").toString(), QStringLiteral("1327/12/18"));

        // Closed without a day, nothing changes.
        w->click(input("BirthDateTextField"));
        QTRY_VERIFY(dialog("PersianDatePickerDialog") &&
                    dialog("PersianDatePickerDialog")->property("opened").toBool());
        // Moving the selection and then pressing Escape must leave the stored date unchanged.
        QTest::keyClick(w->window(), Qt::Key_Down);
        QTest::keyClick(w->window(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog("PersianDatePickerDialog"));
        QCOMPARE(cubit->state().birthDate->date(), QDate(1949, 3, 9));
    }

    void theYearPageOfThePicker() {
        Json info = validPeopleInfo();
        // With no birth date the field is empty and the picker opens on the fake clock's today.
        info["birthDate"] = nullptr;
        QVERIFY(open(600, 1000, info));
        QCOMPARE(input("BirthDateTextField")->property("text").toString(), QString());
        w->click(input("BirthDateTextField"));
        QTRY_VERIFY(dialog("PersianDatePickerDialog") &&
                    dialog("PersianDatePickerDialog")->property("opened").toBool());
        // Without a birth date the picker opens on today (the fake clock's 20 March 2024).
        QCOMPARE(w->findObject("PersianDatePickerSelection")->property("text").toString(),
                 QStringLiteral("چهارشنبه ۱ فروردین ۱۴۰۳"));
        // Clicking the picker's title switches it to its page of years.
        w->click(w->find("PersianDatePickerTitle"));
        QTRY_VERIFY(w->find("PersianDatePickerYear_۱۳۹۹"));
        auto* year = w->find("PersianDatePickerYear_۱۳۹۹");
        QTRY_VERIFY(year->isVisible());
        QVERIFY(screenshot(QStringLiteral("persian-date-picker-years")));
        // Picking a year and confirming gives the first day of that year, as the comparison
        // through jalaliToDate shows.
        w->click(year);
        w->click(w->find("PersianDatePickerConfirm"));
        QTRY_VERIFY(cubit->state().birthDate);
        QCOMPARE(cubit->state().birthDate->date(), orvanta::utils::jalaliToDate(1399, 1, 1));
        // A date picked from the picker leaves no failure message on the birth date.
        QVERIFY(!cubit->state().birthDateFailureMessage);
    }

    void leavingDropsUnsentEdits() {
        Json info = validPeopleInfo();
        info["city"] = "Tehran";
        QVERIFY(open(1000, 1000, info));
        // The Latin city fails validation, so a message is on the city's line before the page is
        // left.
        pressSubmit();
        QCOMPARE(errorLine("CityTextField"), messages::persianLetters);
        clearAndType("ProvinceTextField", QStringLiteral("فارس"));
        QCOMPARE(cubit->state().province, QStringLiteral("فارس"));

        auto* loader = w->find("pageLoader");
        // Clearing the source destroys the page; the holder stays, since the test and the locator
        // still hold it.
        loader->setProperty("source", QUrl());
        QTRY_VERIFY(!w->find("LoadedView"));
        loader->setProperty("source", profileScreen);
        QTRY_VERIFY(w->find("LoadedView"));
        // On the new visit the form is refilled from the loaded record: the typed province is gone
        // from the field and from the state, and the earlier messages are cleared.
        QCOMPARE(input("ProvinceTextField")->property("text").toString(), QStringLiteral("تهران"));
        QCOMPARE(cubit->state().province, QStringLiteral("تهران"));
        QCOMPARE(errorLine("CityTextField"), QString());
        QVERIFY(!cubit->hasAnyFailureMessage());
    }

    // The spinner while the record loads, the failure view with the gateway's message, and its retry:
    // the form that follows shows the loaded record in every field, and "ثبت" sends what it shows.
    void loadingFailureAndRetry() {
        // The 503 answer is held, so the loading view can be checked while the read is still in
        // flight.
        FakeResponse refused = FakeResponse::json(503, R"({"message":"سامانه موقتا در دسترس نیست"})");
        refused.hold = true;
        f->gateway.on("GET", kProfileTarget, refused);
        std::unique_ptr<ProfileCubit> holder = f->makeCubit();
        // The read starts before the page is shown, so the page opens on the loading state.
        holder->getData();
        show(std::move(holder), 1000, 1000);
        QVERIFY(f->gateway.waitForRequests(1));
        QTRY_VERIFY(isShown("zentrelSpinner"));
        QVERIFY(!w->find("LoadedView") && !w->find("zentrelFailureRetry"));
        QVERIFY(screenshot(QStringLiteral("profile-loading")));

        // Releasing the 503 lets the failure reach the page, which shows the gateway's message
        // with the retry button.
        f->gateway.release();
        QTRY_VERIFY(isShown("zentrelFailureRetry"));
        QVERIFY(!w->find("zentrelSpinner") && !w->find("LoadedView"));
        QCOMPARE(w->find("zentrelFailureMessage")->property("text").toString(),
                 QStringLiteral("سامانه موقتا در دسترس نیست"));
        QVERIFY(screenshot(QStringLiteral("profile-failure")));

        const Json record = served(validPeopleInfo());
        // The retry's read must find the valid record, so it is served before clicking retry.
        f->serveRecord(record);
        w->click(w->find("zentrelFailureRetry"));
        QTRY_VERIFY(cubit->state().status == Status::loaded && w->find("LoadedView"));
        // Two reads in all: the one refused and the retry.
        QCOMPARE(f->gateway.requestCount(), 2);
        expectFieldsShow(record);
        QCOMPARE(shown("BirthDateTextField"), QStringLiteral("1369/02/30"));
        QVERIFY(isShown("NationalCardImageOnRecord"));

        f->gateway.on("PUT", kUpdateTarget, FakeResponse::json(200, "{}"));
        QVERIFY(confirm());
        QTRY_COMPARE(updates(), 1);
        // The update's body carries what the fields show, checked field by field against the same
        // list of keys.
        expectFieldsShow(lastUpdate());
    }

    // The reload a second after an update: the fresh form shows the record as the gateway now has it,
    // and the next "ثبت" sends that.
    void theReloadAfterAnUpdateShowsTheNewRecord() {
        QVERIFY(open(1400, 1000));
        f->gateway.on("PUT", kUpdateTarget, FakeResponse::json(200, "{}"));
        // The changed record is what the reload after the update will serve, not what this update
        // sends.
        Json changed = served(validPeopleInfo());
        changed["city"] = "شیراز";
        changed["job"] = "مهندس";
        changed["address"]["postalCode"] = "7134567890";
        QVERIFY(confirm());
        QTRY_COMPARE(updates(), 1);
        QTRY_COMPARE(f->successes, QStringList({messages::updated}));
        // Served only after the update succeeded, so the reload reads the changed record.
        f->serveRecord(changed);
        const int sent = f->gateway.requestCount();
        f->time.clock.advance(1s);
        // QTRY waits for the reload's request, the loaded state and the rebuilt form, all three
        // together.
        QTRY_VERIFY(f->gateway.requestCount() == sent + 1 && cubit->state().status == Status::loaded &&
                    w->find("LoadedView"));
        QCOMPARE(cubit->state().city, QStringLiteral("شیراز"));
        expectFieldsShow(changed);

        // A second confirm sends what the refilled form shows, including the changed city.
        QVERIFY(confirm());
        QTRY_COMPARE(updates(), 2);
        expectFieldsShow(lastUpdate());
        QCOMPARE(valueAt(lastUpdate(), {QStringLiteral("city")}), QStringLiteral("شیراز"));
    }

    // Leaving the page while a confirmed update uploads its image and coming back: the form is not
    // refilled from the record, so the update sends the confirmed edit and what was typed since.
    void leavingDuringAnUpdateKeepsTheConfirmedEdit() {
        QVERIFY(open(1000, 1000));
        clearAndType("CityTextField", QStringLiteral("شیراز"));
        // A picked image makes the update upload it first, the upload being held so the update
        // stays in progress.
        QVERIFY(f->pickImage(*cubit, QStringLiteral("card.png"), "png"));
        FakeResponse uploaded = FakeResponse::json(200, kUploadedCard);
        uploaded.hold = true;
        f->gateway.on("POST", kUploadTarget, uploaded);
        f->gateway.on("PUT", kUpdateTarget, FakeResponse::json(200, "{}"));
        const int before = f->gateway.requestCount();
        QVERIFY(confirm());
        // Only requests made since the confirm are searched, so the upload is known to have
        // started before the page is left.
        QTRY_VERIFY(std::any_of(f->gateway.requests().begin() + before, f->gateway.requests().end(),
                                [](const auto& request) { return request.target == kUploadTarget; }));

        auto* loader = w->find("pageLoader");
        loader->setProperty("source", QUrl());
        QTRY_VERIFY(!w->find("LoadedView"));
        loader->setProperty("source", profileScreen);
        QTRY_VERIFY(w->find("LoadedView"));
        // While the update is in progress the new visit keeps the edited city and the picked image
        // instead of refilling from the record.
        QCOMPARE(shown("CityTextField"), QStringLiteral("شیراز"));
        QCOMPARE(w->find("NationalCardImageCaption")->property("text").toString(),
                 QStringLiteral("card.png"));
        QVERIFY(w->find("UploadAndUpdateProfileButton")->property("isLoadingMode").toBool());
        // Typing during the upload changes the state the update will send once the upload is
        // answered.
        clearAndType("JobTextField", QStringLiteral("مهندس"));

        // Releasing the upload lets the update go out with the new image address taken from
        // kUploadedCard.
        f->gateway.release();
        QTRY_COMPARE(updates(), 1);
        const Json body = lastUpdate();
        // The body carries the confirmed edit and the edit typed after it, both from the holder's
        // state at sending time.
        QCOMPARE(valueAt(body, {QStringLiteral("city")}), QStringLiteral("شیراز"));
        QCOMPARE(valueAt(body, {QStringLiteral("job")}), QStringLiteral("مهندس"));
        QCOMPARE(valueAt(body, {QStringLiteral("nationalCodeImage")}),
                 QStringLiteral("http://127.0.0.1:9/new"));
        expectFieldsShow(body);
        QTRY_COMPARE(f->successes, QStringList({messages::updated}));
        QTRY_VERIFY(!w->find("UploadAndUpdateProfileButton")->property("isLoadingMode").toBool());

        // Once the update is over, a new visit refills the form from the record again.
        loader->setProperty("source", QUrl());
        QTRY_VERIFY(!w->find("LoadedView"));
        loader->setProperty("source", profileScreen);
        QTRY_VERIFY(w->find("LoadedView"));
        // With the update over, a new visit refills from the loaded record, so the city shows the
        // record's value again.
        QCOMPARE(shown("CityTextField"), QStringLiteral("تهران"));
    }
};

LUMORA_QML_TEST_MAIN(TestProfileScreen)
#include "tst_profile_screen.moc"
