// The profile holder against the fake gateway: the load, the summary for the course content, the form's
// setters, the image pick, the confirmation and the update.
#include "profile_fixture.h"
#include "task_helpers.h"

#include "orvanta/cubits/profile/profile_messages.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;
using namespace profile_test;
namespace messages = orvanta::cubits::profile::messages;
using orvanta::cubits::profile::absent;
using testing_support::FakeResponse;

namespace {

// Every state the holder delivers, in order.
class StateRecorder {
public:
    // Captures a copy of the state on each stateChanged after construction. States delivered
    // before the recorder exists are not seen, which is why tests create it just before the step
    // under test.
    explicit StateRecorder(ProfileCubit& cubit) {
        QObject::connect(&cubit, &ProfileCubit::stateChanged, &m_context,
                         [this, &cubit] { states.append(cubit.state()); });
    }
    QList<ProfileState> states;

private:
    // Serves as the receiver, so destroying the recorder cuts the connection even if the holder
    // lives on.
    QObject m_context;
};

// A body that is not JSON makes nlohmann's parse throw, which fails the test.
Json bodyOf(const testing_support::RecordedRequest& request) {
    return Json::parse(request.body.toStdString());
}

// The PUT body the holder sends for the valid record, with `image` as the card's address.
Json expectedUpdate(const Json& image) {
    // Tests compare dump() strings of ordered_json, so the key order here must match the order the
    // holder writes. Unlike the GetById record, the birth date carries no time part.
    return Json{{"id", kPeopleId.toStdString()},
                {"firstName", "سارا"},
                {"lastName", "محمدی"},
                {"enFirstName", "Sara"},
                {"enLastName", "Mohammadi"},
                {"telephone", "02188776655"},
                {"nationalCode", "0012345679"},
                {"birthDate", "1990-05-20"},
                {"fatherName", "رضا"},
                {"job", "دانشجو"},
                {"fieldOfStudy", "علوم تجربی"},
                {"email", "sara.mohammadi@example.com"},
                {"province", "تهران"},
                {"city", "تهران"},
                {"address", {{"postalCode", "1314567890"}, {"addressText", "تهران، خیابان انقلاب، پلاک ۱۲"}}},
                {"nationalCodeImage", image}};
}

// Braced initialisers are evaluated left to right, so the first entry gets id 1 and view path 2.
// The view URL only has to differ from downloadUrl.
QByteArray uploadAnswer(const QList<QByteArray>& downloadUrls) {
    Json data = Json::array();
    int id = 1;
    for (const QByteArray& url : downloadUrls) {
        // The view address differs from the download address the update must send.
        data.push_back({{"id", std::to_string(id++)},
                        {"url", "http://127.0.0.1:9/view/" + std::to_string(id)},
                        {"downloadUrl", url.toStdString()}});
    }
    return QByteArray::fromStdString(Json{{"data", data}}.dump());
}

} // namespace

class TestProfileCubit : public QObject {
    Q_OBJECT

    std::unique_ptr<ProfileFixture> f;

private slots:
    // Each test function gets a fresh fixture, so gateway routes, recorded toasts, the
    // confirmation count and the fake clock never carry over between tests.
    void init() { f = std::make_unique<ProfileFixture>(); }
    void cleanup() {
        f.reset();
        // Undoes the Persian default locale that the update test sets, so no later test inherits
        // it.
        QLocale::setDefault(QLocale::c());
    }

    void theStateRecord() {
        // A default state is loading with no update running. Its toString writes each field as
        // name: value, giving 38 separators.
        const ProfileState initial;
        QVERIFY(initial.status == Status::loading);
        QVERIFY(!initial.updateProfileStatus);
        QVERIFY(!initial.updating());
        const QString text = initial.toString();
        QVERIFY2(
            text.startsWith("ProfileState(status: Status.loading, updateProfileStatus: null, failureMessage: "
                            "null, profileModel: null, namePersian: null, "),
            qPrintable(text));
        QVERIFY(text.endsWith("addressTextFailureMessage: null, nationalCardImageFailureMessage: null)"));
        QCOMPARE(text.count(": "), 38);

        // A field not named keeps its value, one named with absent loses it.
        const ProfileState named =
            initial.copyWith({.city = QStringLiteral("تهران"), .cityFailureMessage = QString()});
        QCOMPARE(named.city, QStringLiteral("تهران"));
        QCOMPARE(named.cityFailureMessage, QString());
        const ProfileState cleared = named.copyWith({.cityFailureMessage = absent});
        QCOMPARE(cleared.city, QStringLiteral("تهران"));
        QVERIFY(!cleared.cityFailureMessage);
        QVERIFY(named != cleared);

        // Answers compare by identity, bytes element by element.
        const auto model = std::make_shared<const ProfileModel>();
        // Two states that share one model pointer and hold equal bytes are equal and hash alike. A
        // fresh model with the same contents, or a single differing byte, makes them unequal.
        const ProfileState a =
            initial.copyWith({.profileModel = model, .nationalCardImageBinaryFile = QByteArray("ab")});
        const ProfileState b =
            initial.copyWith({.profileModel = model, .nationalCardImageBinaryFile = QByteArray("ab")});
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(a != initial.copyWith({.profileModel = std::make_shared<const ProfileModel>(),
                                       .nationalCardImageBinaryFile = QByteArray("ab")}));
        QVERIFY(a !=
                initial.copyWith({.profileModel = model, .nationalCardImageBinaryFile = QByteArray("ac")}));
    }

    void loadFillsTheForm() {
        Json info = validPeopleInfo();
        // Nulling the nested address and the image checks that they leave postal code, address
        // text and image URL absent without failing the load.
        info["address"] = nullptr;
        info["nationalCodeImage"] = nullptr;
        f->serveRecord(info);
        auto cubit = f->makeCubit();
        StateRecorder recorder(*cubit);
        auto load = cubit->load();
        QVERIFY(waitUntilDone(load));

        QCOMPARE(f->gateway.requests().at(0).target, kProfileTarget);
        // The first delivered state is loading, even though a new holder already starts in
        // loading.
        QVERIFY(recorder.states.at(0).status == Status::loading);
        const ProfileState& s = cubit->state();
        QVERIFY(s.status == Status::loaded);
        QVERIFY(s.profileModel);
        QCOMPARE(s.namePersian, QStringLiteral("سارا"));
        QCOMPARE(s.lastNamePersian, QStringLiteral("محمدی"));
        QCOMPARE(s.nameEnglish, QStringLiteral("Sara"));
        QCOMPARE(s.lastNameEnglish, QStringLiteral("Mohammadi"));
        QCOMPARE(s.telephone, QStringLiteral("02188776655"));
        QCOMPARE(s.nationalCode, QStringLiteral("0012345679"));
        QCOMPARE(s.birthDate->date(), QDate(1990, 5, 20));
        QCOMPARE(s.fatherName, QStringLiteral("رضا"));
        QCOMPARE(s.job, QStringLiteral("دانشجو"));
        QCOMPARE(s.fieldOfStudy, QStringLiteral("علوم تجربی"));
        QCOMPARE(s.email, QStringLiteral("sara.mohammadi@example.com"));
        QCOMPARE(s.province, QStringLiteral("تهران"));
        QCOMPARE(s.city, QStringLiteral("تهران"));
        // Without an address or an image on record these stay absent.
        QVERIFY(!s.postalCode && !s.addressText && !s.nationalCardImageUrl);
        // The Gregorian 1990-05-20 is shown as the Jalali date 1369/02/30 with ASCII digits.
        QCOMPARE(s.birthDateText(), QStringLiteral("1369/02/30"));
    }

    void failedLoads_data() {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("warning");
        // A request error gives its text; anything else keeps the earlier one.
        QTest::newRow("server message")
            << FakeResponse::json(400, R"({"message":"کاربر یافت نشد"})") << "کاربر یافت نشد"
            << "";
        // An HTML 503 has no message field, so the holder falls back to its fixed text.
        QTest::newRow("server error")
            << FakeResponse::text(503, "<html></html>", "text/html") << "خطای سمت مشتری"
            << "";
        // A 200 whose body is not a JSON object, or whose peopleInfo is null, fails with a logged
        // warning and keeps the earlier message.
        QTest::newRow("undecodable body")
            << FakeResponse::json(200, "[1, 2]") << "earlier"
            << "the learner record could not be loaded: the answer is not a JSON object";
        QTest::newRow("no learner record")
            << FakeResponse::json(200, R"({"data":{"peopleInfo":null}})") << "earlier"
            << "the answer holds no learner record";
        // The warning shows that this status ends in the custom-behaviour path, which the
        // fixture's callback ignores.
        QTest::newRow("custom behaviour") << FakeResponse::json(498, "{}") << "earlier"
                                          << "the learner record could not be loaded: custom behaviour";
    }
    void failedLoads() {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, message);
        QFETCH(QString, warning);
        // ignoreMessage also requires the warning, so a row fails if its expected warning is never
        // logged.
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        }
        // A first failure leaves "earlier" as the message on record.
        f->gateway.on("GET", kProfileTarget, FakeResponse::json(400, R"({"message":"earlier"})"));
        auto cubit = f->makeCubit();
        auto first = cubit->load();
        QVERIFY(waitUntilDone(first));
        QCOMPARE(cubit->state().failureMessage, QStringLiteral("earlier"));

        f->gateway.on("GET", kProfileTarget, answer);
        StateRecorder recorder(*cubit);
        auto second = cubit->load();
        QVERIFY(waitUntilDone(second));
        QVERIFY(cubit->state().status == Status::failure);
        QCOMPARE(cubit->state().failureMessage, message);
        // Recording starts only here, so index 0 is the second load's loading state.
        QVERIFY(recorder.states.at(0).status == Status::loading);
        // The failure comes first, its message after it.
        QVERIFY(recorder.states.at(1).status == Status::failure);
        QCOMPARE(recorder.states.at(1).failureMessage, QStringLiteral("earlier"));
    }

    void successKeepsTheOldFailureMessage() {
        f->gateway.on("GET", kProfileTarget, FakeResponse::json(500, R"({"message":"سرور در دسترس نیست"})"));
        auto cubit = f->makeCubit();
        auto failed = cubit->load();
        QVERIFY(waitUntilDone(failed));
        f->serveRecord(validPeopleInfo());
        auto loaded = cubit->load();
        QVERIFY(waitUntilDone(loaded));
        QVERIFY(cubit->state().status == Status::loaded);
        // A successful load does not clear failureMessage, so the earlier server text stays on
        // record.
        QCOMPARE(cubit->state().failureMessage, QStringLiteral("سرور در دسترس نیست"));
    }

    void summaryOfALoadedProfile() {
        auto cubit = f->loadedCubit();
        QVERIFY(cubit);
        // Unsent edits never reach the summary.
        cubit->setNationalCode(QStringLiteral("1111111111"));
        // The count is taken after the edit, so any request made by the summary would show up.
        const int requests = f->gateway.requestCount();
        auto summary = cubit->checkAndGetProfileData();
        // Nothing to wait for: no request is made.
        QVERIFY(summary.isReady());
        const auto result = testing_support::finish(summary);
        QCOMPARE(f->gateway.requestCount(), requests);
        // The summary reports the loaded record: the national code is still the one from GetById,
        // not the 1111111111 edit.
        QVERIFY(result.isLoaded);
        QCOMPARE(result.fullName, QStringLiteral("سارا محمدی"));
        QCOMPARE(result.mobileNumber, QStringLiteral("09121234567"));
        QCOMPARE(result.nationalCode, QStringLiteral("0012345679"));
        QVERIFY(!result.failureMessage);
    }

    void summaryOfAFailedProfileLoadsAgain() {
        f->gateway.on("GET", kProfileTarget, FakeResponse::json(500, R"({"message":"اول"})"));
        auto cubit = f->makeCubit();
        auto failed = cubit->load();
        QVERIFY(waitUntilDone(failed));
        f->gateway.on("GET", kProfileTarget, FakeResponse::json(500, R"({"message":"دوم"})"));
        // With the holder in failure, the summary starts a fresh load. It returns that load's
        // message rather than the first one, and the record fields stay absent.
        auto summary = cubit->checkAndGetProfileData();
        QVERIFY(waitUntilDone(summary));
        const auto result = testing_support::finish(summary);
        // Two requests: the first load and the summary's reload.
        QCOMPARE(f->gateway.requestCount(), 2);
        QVERIFY(!result.isLoaded);
        QCOMPARE(result.failureMessage, QStringLiteral("دوم"));
        QVERIFY(!result.fullName && !result.mobileNumber && !result.nationalCode);
    }

    void settersChangeOnlyTheirValueAndMessage() {
        Json info = validPeopleInfo();
        // A Latin city and province fail the Persian-letters check, so after checkAllField both
        // carry messages.
        info["city"] = "Tehran";
        info["province"] = "Tehran";
        auto cubit = f->loadedCubit(info);
        QVERIFY(cubit);
        cubit->checkAllField();
        QVERIFY(cubit->state().cityFailureMessage && cubit->state().provinceFailureMessage);
        StateRecorder recorder(*cubit);

        cubit->setCity(QStringLiteral("شیراز"));
        // One setter call delivers a single state. It changes the city and clears only the city's
        // message, while the province keeps both its value and its message.
        QCOMPARE(recorder.states.size(), 1);
        QCOMPARE(cubit->state().city, QStringLiteral("شیراز"));
        QVERIFY(!cubit->state().cityFailureMessage);
        QCOMPARE(cubit->state().provinceFailureMessage, messages::persianLetters);
        QCOMPARE(cubit->state().province, QStringLiteral("Tehran"));

        // The same value again, with no message to clear, delivers nothing.
        cubit->setCity(QStringLiteral("شیراز"));
        cubit->setNamePersian(QStringLiteral("سارا"));
        // Setting the loaded first name and birth date again delivers nothing either, since
        // neither value nor message changes.
        cubit->setBirthDay(*cubit->state().birthDate);
        QCOMPARE(recorder.states.size(), 1);
    }

    void pickingAnImage() {
        Json info = validPeopleInfo();
        info["nationalCodeImage"] = nullptr;
        info["city"] = "Tehran";
        auto cubit = f->loadedCubit(info);
        QVERIFY(cubit);
        cubit->checkAllField();
        // With no image on record and none picked, the full check flags the national card.
        QCOMPARE(cubit->state().nationalCardImageFailureMessage, messages::nationalCard);

        // Cancelled: nothing changes.
        const ProfileState before = cubit->state();
        // dialogs.answer is still empty, so the dialog cancels and the state must compare equal to
        // the copy taken before.
        auto cancelled = cubit->runPickFile();
        QVERIFY(waitUntilDone(cancelled));
        QVERIFY(cubit->state() == before);
        // The dialog is asked for JPEG and PNG only, in a single filter entry.
        QCOMPARE(f->dialogs.filters.at(0), QStringList({"images (*.jpg *.png)"}));

        QVERIFY(f->pickImage(*cubit, QStringLiteral("card.png"), "\x89PNG-bytes"));
        QCOMPARE(cubit->state().nationalCardImageBinaryFile, QByteArray("\x89PNG-bytes"));
        QCOMPARE(cubit->state().nationalCardImageFileName, QStringLiteral("card.png"));
        QVERIFY(!cubit->state().nationalCardImageFailureMessage);
        // Only the image's message goes.
        QCOMPARE(cubit->state().cityFailureMessage, messages::persianLetters);
        // Once a file is picked, the caption shows its name and the image on record is no longer
        // shown.
        QCOMPARE(cubit->state().nationalCardImageCaption(), QStringLiteral("card.png"));
        QVERIFY(!cubit->state().showsNationalCardImageOnRecord());

        cubit->clearAllFailureMessage();
        cubit->checkAllField();
        // A picked file satisfies the image rule even with no URL on record.
        QVERIFY(!cubit->state().nationalCardImageFailureMessage);
    }

    void aFileTooLargeIsRefusedUnread() {
        // Written empty first so the file exists in the fixture's folder, then grown in place.
        const QString path = f->writeFile(QStringLiteral("huge.jpg"), {});
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sparse: the size is there, the disk space is not.
        QVERIFY(file.resize(ProfileCubit::maxImageFileBytes + 1));
        file.close();

        auto cubit = f->loadedCubit();
        QVERIFY(cubit);
        const ProfileState before = cubit->state();
        f->dialogs.answer = engine::FileDialogService::PickedFile{path, QStringLiteral("huge.jpg")};
        auto picked = cubit->runPickFile();
        // Refused at once on its size: a read would have gone to the background and taken the event loop.
        QVERIFY(picked.isReady());
        QVERIFY(cubit->state() == before);
        // The refusal shows the too-large toast exactly once and leaves the state untouched.
        QCOMPARE(f->errors, QStringList({messages::imageTooLarge}));
    }

    void confirmationAfterValidation() {
        Json info = validPeopleInfo();
        info["city"] = "Tehran";
        auto cubit = f->loadedCubit(info);
        QVERIFY(cubit);
        // Starting the confirmation runs the field check at once, so the city message is there
        // before any time passes.
        auto invalid = cubit->runOpenDialogForConfirmUpdateProfile();
        QCOMPARE(cubit->state().cityFailureMessage, messages::persianLetters);
        // The verdict waits 30 ms on the clock.
        f->time.clock.advance(29ms);
        // At 29 ms nothing is shown. The extra millisecond reaches 30 ms, and the invalid-form
        // toast appears with no dialog opened.
        QVERIFY(f->errors.isEmpty());
        f->time.clock.advance(1ms);
        QVERIFY(invalid.isReady());
        QCOMPARE(f->errors, QStringList({messages::invalidForm}));
        QCOMPARE(f->confirmDialogs, 0);

        cubit->setCity(QStringLiteral("تهران"));
        // With the city fixed, the dialog is asked for once after 30 ms. No new error appears,
        // every failure message is gone, and no request beyond the load was made.
        auto valid = cubit->runOpenDialogForConfirmUpdateProfile();
        f->time.clock.advance(30ms);
        QVERIFY(valid.isReady());
        QCOMPARE(f->confirmDialogs, 1);
        QCOMPARE(f->errors.size(), 1);
        QVERIFY(!cubit->hasAnyFailureMessage());
        QCOMPARE(f->gateway.requestCount(), 1);
    }

    void updateWithoutANewImage() {
        // A Persian locale must not reach the wire: Gregorian year, ASCII digits.
        QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
        auto cubit = f->loadedCubit();
        QVERIFY(cubit);
        f->gateway.on("PUT", kUpdateTarget, FakeResponse::json(200, profileAnswer(validPeopleInfo())));
        auto update = cubit->runUpdateProfileSubmit();
        // updating() is already true straight after the submit starts, before the PUT is seen.
        QVERIFY(cubit->state().updating());
        QVERIFY(QTest::qWaitFor([&] { return f->gateway.requestCount() == 2; }));
        QCOMPARE(f->gateway.requests().at(1).method, "PUT");
        // Comparing dumps checks both values and key order. The image URL is the one on record,
        // because nothing new was picked.
        QCOMPARE(bodyOf(f->gateway.requests().at(1)).dump(),
                 expectedUpdate("http://127.0.0.1:9/files/card.png").dump());
        QVERIFY(QTest::qWaitFor([&] { return !cubit->state().updating(); }));
        QCOMPARE(f->successes, QStringList({messages::updated}));
        // The task only finishes after the 1 s reload delay on the fake clock.
        f->time.clock.advance(1s);
        QVERIFY(update.isReady());
    }

    void updateWithANewImageUploadsFirst() {
        auto cubit = f->loadedCubit();
        QVERIFY(cubit);
        // The platform's own name, with a quote, reaches the part escaped.
        QVERIFY(f->pickImage(*cubit, QStringLiteral("کارت \"ملی\".jpg"), "jpeg-bytes"));

        FakeResponse uploaded = FakeResponse::json(
            200, uploadAnswer({"http://127.0.0.1:9/files/new?download=1", "http://127.0.0.1:9/files/other"}));
        // hold keeps the upload answer back until release, which leaves a window for editing the
        // form mid-update.
        uploaded.hold = true;
        f->gateway.on("POST", kUploadTarget, uploaded);
        f->gateway.on("PUT", kUpdateTarget, FakeResponse::json(200, profileAnswer(validPeopleInfo())));
        auto update = cubit->runUpdateProfileSubmit();
        // Request 0 is the load and request 1 is the upload.
        QVERIFY(f->gateway.waitForRequests(2));
        const auto& upload = f->gateway.requests().at(1);
        QCOMPARE(upload.target, kUploadTarget);
        QVERIFY(upload.parts && upload.parts->size() == 1);
        QCOMPARE(upload.parts->at(0).name, "ListFiles");
        // The double quotes in the name arrive as %22 in the UTF-8 part file name.
        QCOMPARE(upload.parts->at(0).fileName, QString("کارت %22ملی%22.jpg").toUtf8());
        QCOMPARE(upload.parts->at(0).body, "jpeg-bytes");

        // What the learner types while the image goes up is what the update sends.
        cubit->setCity(QStringLiteral("اصفهان"));
        f->gateway.release();
        QVERIFY(QTest::qWaitFor([&] { return !cubit->state().updating(); }));
        QCOMPARE(f->gateway.requestCount(), 3);
        // Only the first stored file's download URL is sent, and the city typed during the upload
        // replaces the loaded one.
        Json expected = expectedUpdate("http://127.0.0.1:9/files/new?download=1");
        expected["city"] = "اصفهان";
        QCOMPARE(bodyOf(f->gateway.requests().at(2)).dump(), expected.dump());
        // A second later the record is read again, and the update is over.
        f->time.clock.advance(1s);
        QVERIFY(update.isReady());
        QTRY_VERIFY(cubit->state().status == Status::loaded);
        // Four requests: load, upload, update and reload.
        QCOMPARE(f->gateway.requestCount(), 4);
        QCOMPARE(f->gateway.requests().at(3).target, kProfileTarget);
    }

    void successShowsTheToastThenReloads() {
        auto cubit = f->loadedCubit();
        QVERIFY(cubit);
        QVERIFY(f->pickImage(*cubit, QStringLiteral("card.png"), "png"));
        f->gateway.on("POST", kUploadTarget,
                      FakeResponse::json(200, uploadAnswer({"http://127.0.0.1:9/files/n"})));
        // An empty PUT answer is enough, since the new image URL comes from the reload served
        // below.
        f->gateway.on("PUT", kUpdateTarget, FakeResponse::json(200, "{}"));
        Json updated = validPeopleInfo();
        updated["nationalCodeImage"] = "http://127.0.0.1:9/files/n";
        f->serveRecord(updated);

        StateRecorder recorder(*cubit);
        auto update = cubit->runUpdateProfileSubmit();
        QVERIFY(QTest::qWaitFor([&] { return !f->successes.isEmpty(); }));
        QCOMPARE(f->successes, QStringList({messages::updated}));
        QVERIFY(f->errors.isEmpty());
        // The first recorded state marks the update as loading. After the success toast the update
        // status is loaded and three requests have been made.
        QVERIFY(recorder.states.at(0).updateProfileStatus == Status::loading);
        QVERIFY(cubit->state().updateProfileStatus == Status::loaded);
        QCOMPARE(f->gateway.requestCount(), 3);

        // The reload waits one second on the clock.
        f->time.clock.advance(999ms);
        QCOMPARE(f->gateway.requestCount(), 3);
        f->time.clock.advance(1ms);
        QVERIFY(update.isReady());
        QVERIFY(cubit->state().status == Status::loading);
        QVERIFY(QTest::qWaitFor([&] { return cubit->state().status == Status::loaded; }));
        QCOMPARE(f->gateway.requests().at(3).target, kProfileTarget);
        // After the reload the picked bytes and name are dropped, and the URL comes from the
        // served record.
        QVERIFY(!cubit->state().nationalCardImageBinaryFile);
        QVERIFY(!cubit->state().nationalCardImageFileName);
        QCOMPARE(cubit->state().nationalCardImageUrl, QStringLiteral("http://127.0.0.1:9/files/n"));
    }

    void failedUpdates_data() {
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<FakeResponse>("upload");
        QTest::addColumn<FakeResponse>("update");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("warning");
        // In rows without an image the upload is never requested, so its answer there goes unused.
        const FakeResponse ok = FakeResponse::json(200, "{}");
        QTest::newRow("update refused")
            << false << ok << FakeResponse::json(500, R"({"message":"ذخیره نشد"})") << "ذخیره نشد"
            << "";
        QTest::newRow("update unreadable")
            << false << ok << FakeResponse::json(200, "not json") << messages::somethingWentWrong
            << "the profile update failed: not JSON (at byte 2)";
        QTest::newRow("custom behaviour")
            << false << ok << FakeResponse::json(901, "{}") << messages::somethingWentWrong
            << "the profile update failed: custom behaviour";
        QTest::newRow("upload refused")
            << true << FakeResponse::json(413, R"({"message":"حجم زیاد است"})") << ok << "حجم زیاد است"
            << "";
        // A 200 upload with an empty data list still fails, and no PUT follows.
        QTest::newRow("upload stored nothing")
            << true << FakeResponse::json(200, R"({"data":[]})") << ok << messages::somethingWentWrong
            << "the profile update failed: the upload stored no file";
    }
    void failedUpdates() {
        QFETCH(bool, withImage);
        QFETCH(FakeResponse, upload);
        QFETCH(FakeResponse, update);
        QFETCH(QString, toast);
        QFETCH(QString, warning);
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        }
        // The record's load and the upload (with an image) or the update that failed.
        const int requests = 2;
        auto cubit = f->loadedCubit();
        QVERIFY(cubit);
        if (withImage) {
            QVERIFY(f->pickImage(*cubit, QStringLiteral("card.png"), "png"));
        }
        // An edit made before submitting shows that a failure keeps what was typed.
        cubit->setCity(QStringLiteral("اصفهان"));
        f->gateway.on("POST", kUploadTarget, upload);
        f->gateway.on("PUT", kUpdateTarget, update);
        auto running = cubit->runUpdateProfileSubmit();
        QVERIFY(waitUntilDone(running));
        QCOMPARE(f->errors, QStringList({toast}));
        QVERIFY(f->successes.isEmpty());
        // The button is free again and the form keeps what the learner typed.
        QVERIFY(cubit->state().updateProfileStatus == Status::loaded);
        QCOMPARE(cubit->state().city, QStringLiteral("اصفهان"));
        // A picked image is still held after the failure, and none appears when none was picked.
        QCOMPARE(cubit->state().nationalCardImageBinaryFile.has_value(), withImage);
        // No reload follows.
        f->time.clock.advance(2s);
        QCOMPARE(f->gateway.requestCount(), requests);
    }

    void aDroppedHolderIsNotReached() {
        auto cubit = f->loadedCubit();
        QVERIFY(cubit);
        FakeResponse held = FakeResponse::json(200, "{}");
        held.hold = true;
        f->gateway.on("PUT", kUpdateTarget, held);
        auto update = cubit->runUpdateProfileSubmit();
        // Request 1 is the held PUT. The holder is destroyed while it waits.
        QVERIFY(f->gateway.waitForRequests(2));
        cubit.reset();
        f->gateway.release();
        // The task still finishes after release, but the dropped holder shows no toast and
        // schedules no reload.
        QVERIFY(waitUntilDone(update));
        QVERIFY(f->successes.isEmpty() && f->errors.isEmpty());
        f->time.clock.advance(2s);
        QCOMPARE(f->gateway.requestCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestProfileCubit)
#include "tst_profile_cubit.moc"
