// The course preview, the online-class view and the homework view in the course content screen,
// against the fake gateway: the preview's list and header, the entries' dates and enter buttons, the
// homework's look by its values, and the form's red frame. Screenshots of each at 600 and 1400 wide.
#include "content_views_window.h"
#include "qml_warnings.h"

#include "orvanta/cubits/send_practice/send_practice_cubit.h"
#include "orvanta/screens/course_content/course_preview/online_course_entries_model.h"
#include "orvanta/screens/course_content/practice/practice_look.h"
#include "orvanta/screens/course_content/practice/practice_view_model.h"
#include "zentrel_network/api_base_helper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace course_content_test;
using orvanta::cubits::send_practice::SendPracticeState;
using orvanta::screens::course_content::course_preview::OnlineCourseEntriesModel;
using orvanta::screens::course_content::practice::PracticeLook;
using orvanta::screens::course_content::practice::PracticeViewModel;
using testing_support::FakeResponse;

namespace {

// Path of the request an enter press posts to get a class room's address; tests answer it, hold it
// back, and count how often it was sent.
const QByteArray kLoginUrl = "/orvanta/api/Home/LoginUrl";
// Successful upload answer with one stored file, so the send goes on from AddFiles to the
// UserPractice request.
const QByteArray kUploadedAnswer = R"({"data":[{"id":"f1","downloadUrl":"https://files.test/f1"}]})";
// Used both in the preview answer and in the expected list title, so previewList's title check
// holds only while the two stay the same.
const QString kTitle = QStringLiteral("ریاضی پایه دهم");

// Builds one entry of the course's onlineCourses. Date and hour are taken as Json so a test can
// pass nullptr and send them as null, the case twoClasses' second entry uses.
Json onlineCourse(qint64 id, qint64 sessionId, const QString& title, const QString& sessionTitle, Json date,
                  Json hour) {
    // The QString titles go through toStdString because the Json values are built from
    // std::string.
    return Json{{"id", id},
                {"sessionId", sessionId},
                {"title", title.toStdString()},
                {"sessionTitle", sessionTitle.toStdString()},
                {"date", date},
                {"hour", hour}};
}

// Course 501 with its teachers and online classes, and these sessions.
QByteArray previewAnswer(Json teachers, Json onlineCourses, Json sessions = Json::array()) {
    // Course 501 with no image and hasApprovedBefore false; the teachers and online classes are
    // moved in as given, so an empty array gives a course with none.
    const Json course{{"id", 501},
                      {"title", kTitle.toStdString()},
                      {"packageTitle", "بسته ریاضی متوسطه اول"},
                      {"image", nullptr},
                      {"teachers", std::move(teachers)},
                      {"onlineCourses", std::move(onlineCourses)},
                      {"hasApprovedBefore", false}};
    // Nests the course and sessions under data.output next to notPayedInstallment false, and
    // encodes it with the network library's wire encoder so the bytes have the shape the client
    // parses.
    return zentrel_network::wire::encode(
        Json{{"data",
              {{"output",
                {{"notPayedInstallment", false}, {"course", course}, {"sessions", std::move(sessions)}}}}}});
}

// Both teachers have a null image, which previewList relies on to check that each one still shows
// an image view.
Json twoTeachers() {
    return Json::array({Json{{"id", 1}, {"fullName", "دکتر مریم احمدی"}, {"image", nullptr}},
                        Json{{"id", 2}, {"fullName", "مهندس علی رضایی"}, {"image", nullptr}}});
}

// The first class has a session title, a date and hour 570; the second has an empty session title
// and null date and hour, so entryTexts sees both a full entry and an empty one.
Json twoClasses() {
    return Json::array({onlineCourse(41, 5, QStringLiteral("کلاس رفع اشکال"), QStringLiteral("جلسه اول"),
                                     "2024-03-25T00:00:00", 570),
                        onlineCourse(42, 6, QStringLiteral("کلاس مرور"), QString(), nullptr, nullptr)});
}

// An online-class file; `skyRoom` absent drops the key.
Json classFile(qint64 id, qint64 doneStatus, std::optional<bool> skyRoom) {
    // Starts from a session file of type 4, the file these tests select to reach OnlineCourseView,
    // with the given done status and a fixed title that onlineClassView compares.
    Json file = sessionFile(
        {.id = id, .fileType = 4, .doneStatus = doneStatus, .title = QStringLiteral("کلاس زنده حل تمرین")});
    file["description"] = "<p>کلاس در حال برگزاری است؛ همین حالا وارد شوید.</p>";
    file["date"] = "2024-03-20T00:00:00";
    file["hour"] = 1080;
    // A value writes the flag; no value erases the key so the file carries no flag at all, which
    // is the case where onlineClassView's data expects entering to work.
    if (skyRoom) {
        file["isSkyRoomEnable"] = *skyRoom;
    } else {
        file.erase("isSkyRoomEnable");
    }
    return file;
}

// Role data as a string; a role the model leaves empty compares equal to QString().
QString text(const QModelIndex& index, int role) {
    return index.data(role).toString();
}

} // namespace

// Each test builds its own ContentViewsWindow in m_w, and cleanup drops it, so no state carries
// from one test or data row to the next.
class TestPreviewAndHomeworkViews : public QObject {
    Q_OBJECT

    std::unique_ptr<ContentViewsWindow> m_w;

    // Null while the named view is not shown, so it can be polled in QTRY_VERIFY until the view
    // and its entries model exist.
    OnlineCourseEntriesModel* entries(const char* view) const {
        auto* shown = m_w->view(view);
        return shown ? shown->findChild<OnlineCourseEntriesModel*>() : nullptr;
    }
    // Items with that object name that are visible; the tests count them to check what the screen
    // shows.
    QList<QQuickItem*> visible(const char* name) const {
        return m_w->app->findVisible(QString::fromLatin1(name));
    }
    // Null until PracticeView is shown; openHomework waits on this to know the homework was
    // selected.
    PracticeViewModel* practice() const {
        auto* shown = m_w->view("PracticeView");
        return shown ? shown->findChild<PracticeViewModel*>() : nullptr;
    }
    // value(0) yields null on an empty list, so this can be polled while nothing of that name is
    // shown yet.
    QQuickItem* visibleOne(const char* name) const { return visible(name).value(0); }
    // A placeholder instead of an empty string when nothing is shown, so a comparison against an
    // expected empty text still fails if the item is missing.
    QString textOf(const char* name) const {
        QQuickItem* item = visibleOne(name);
        return item ? item->property("text").toString() : QStringLiteral("(none shown)");
    }
    // A homework item to be sent again, selected in a window of that width.
    bool openHomework(int width) {
        // Status 2 with score 35 is the "to send again" row of homeworkLook, so the view should
        // show the resend mark and a red score; the file URL points at the fake gateway.
        m_w = std::make_unique<ContentViewsWindow>();
        Json homework =
            sessionFile({.id = 31,
                         .fileType = 5,
                         .doneStatus = 2,
                         .practiceStatus = 2,
                         .title = QStringLiteral("تمرین ۳: دامنه و برد"),
                         .fileUrl = m_w->app->gateway.baseUrl() + QStringLiteral("/files/hw.pdf")});
        homework["description"] =
            "<p>پاسخ‌ها را در یک فایل PDF یا تصویر بارگذاری کنید.</p>";
        // Delivery 1, a deadline and a teacher note, which homeworkForm expects to see shown.
        homework["practiceScore"] = 35;
        homework["practiceDelivery"] = 1;
        homework["practiceDate"] = "2024-03-27T23:59:00";
        homework["isPracticeEnded"] = false;
        homework["practiceTeacherDescription"] =
            "راه‌حل سؤال دوم ناقص است؛ لطفاً دوباره ارسال کنید.";
        // No teachers and no online classes, one session holding only the homework; the window is
        // the given width and 1000 high.
        if (!m_w->open(previewAnswer(Json::array(), Json::array(),
                                     Json::array({session(11, 1, QStringLiteral("جلسه سوم"),
                                                          Json::array({homework}))})),
                       width, 1000)) {
            return false;
        }
        // First session, first file; returns false if the practice view model never appears.
        m_w->select(0, 0);
        return QTest::qWaitFor([this] { return practice() != nullptr; });
    }
    // The open form of the selected homework item.
    bool openForm() {
        // Waits for the open button, presses it, and counts the form as open once the description
        // input is visible, since that input only shows inside the form.
        if (!QTest::qWaitFor([this] { return visibleOne("OpenPracticeFormButton") != nullptr; })) {
            return false;
        }
        m_w->click(visibleOne("OpenPracticeFormButton"));
        return QTest::qWaitFor([this] { return visibleOne("DescriptionTextFieldInput") != nullptr; });
    }
    // Picks `name` (a file of `dir`) through the form's file area.
    bool pickInForm(const QTemporaryDir& dir, const QString& name) {
        // Writes a real six-byte file so the picked path exists; write returns the bytes written,
        // so anything but 6 counts as a failure.
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("answer") != 6) {
            return false;
        }
        file.close();
        // The fake dialog's answer must be set before the press, so the picker returns this path
        // and name; success is the uploader text changing to the name.
        m_w->platform.dialogs.picked = engine::FileDialogService::PickedFile{path, name};
        m_w->click(visibleOne("FilePickerUploader"));
        return QTest::qWaitFor([&] { return textOf("FilePickerUploaderText") == name; });
    }
    // The client has taken in every answer the gateway sent, and nothing is on its way.
    bool quiet() const {
        // Both checks are needed: the gateway can have answered while the client still holds an
        // unread reply, and a later assertion would then race it.
        return QTest::qWaitFor([this] {
            return m_w->app->gateway.isIdle() && testing_support::openReplies(m_w->app->client()) == 0;
        });
    }

private slots:
    // Runs after every test function and data row, destroying the window before the next one
    // builds its own.
    void cleanup() { m_w.reset(); }

    // Zero, one and two online classes, to check the list title and the separators at each count.
    void previewList_data() {
        QTest::addColumn<int>("classes");
        QTest::newRow("no class") << 0;
        QTest::newRow("one class") << 1;
        QTest::newRow("two classes") << 2;
    }
    void previewList() {
        QFETCH(int, classes);
        // Takes the first `classes` entries of twoClasses; zero leaves an empty array.
        Json online = Json::array();
        for (int i = 0; i < classes; ++i) {
            online.push_back(twoClasses().at(size_t(i)));
        }
        m_w = std::make_unique<ContentViewsWindow>();
        // Uses the window's default size; the teachers are the same two in every row.
        QVERIFY(m_w->open(previewAnswer(twoTeachers(), online)));
        QTRY_VERIFY(m_w->view("CoursePreviewView"));
        QTRY_COMPARE(visible("HeaderPreviewInfoCard").size(), 1);
        // The list title shows only when there is at least one class.
        QCOMPARE(visible("OnlineCourseListTitle").size(), classes > 0 ? 1 : 0);
        if (classes > 0) {
            // The title is a fixed prefix followed by the course title from the answer.
            QCOMPARE(visible("OnlineCourseListTitle").at(0)->property("text").toString(),
                     QStringLiteral("جلسات آنلاین دوره ") + kTitle);
        }
        QCOMPARE(visible("OnlineCourseItem").size(), classes);
        // A line after every entry, none after the header.
        QCOMPARE(visible("OnlineCourseSeparator").size(), classes);
        // The teacher list does not depend on the class count: two in every row.
        QCOMPARE(visible("TeacherItem").size(), 2);
        // A teacher without a picture shows the kit's fallback.
        QCOMPARE(visible("TeacherImageView").size(), 2);
    }

    void entryTexts() {
        m_w = std::make_unique<ContentViewsWindow>();
        QVERIFY(m_w->open(previewAnswer(Json::array(), twoClasses())));
        // Polls until the preview view and its entries model both exist.
        QTRY_VERIFY(entries("CoursePreviewView"));
        auto* model = entries("CoursePreviewView");
        QCOMPARE(model->rowCount(), 2);
        // 1403/01/06 is 25 March 2024; hour 570 is 9:30.
        QCOMPARE(text(model->index(0), OnlineCourseEntriesModel::DateTextRole),
                 QStringLiteral("تاریخ 1403/01/06  ساعت 9:30") + QString(10, u' '));
        // The model's texts carry trailing padding: ten spaces after the date text and eight after
        // the session title, and the comparisons include it.
        QCOMPARE(text(model->index(0), OnlineCourseEntriesModel::SessionTitleRole),
                 QStringLiteral("جلسه اول") + QString(8, u' '));
        // Absent date and hour leave their parts empty; no session title shows nothing.
        QCOMPARE(text(model->index(1), OnlineCourseEntriesModel::DateTextRole),
                 QStringLiteral("تاریخ   ساعت ") + QString(10, u' '));
        QCOMPARE(text(model->index(1), OnlineCourseEntriesModel::SessionTitleRole), QString());
        // In the preview every entry can be entered.
        QVERIFY(model->index(0).data(OnlineCourseEntriesModel::CanEnterRole).toBool());
        QVERIFY(model->index(1).data(OnlineCourseEntriesModel::CanEnterRole).toBool());
    }

    // One request at a time: the second entry's press sends nothing, and only the first spins.
    void previewEnter() {
        m_w = std::make_unique<ContentViewsWindow>();
        // hold keeps this answer back until release(), so the first request stays in flight while
        // the second press is tried.
        auto held = FakeResponse::json(200, "{\"data\":{\"loginUrl\":\"https://class.test/room/41\"}}");
        held.hold = true;
        m_w->app->gateway.on("POST", kLoginUrl, held);
        QVERIFY(m_w->open(previewAnswer(Json::array(), twoClasses())));
        QTRY_COMPARE(visible("EnterRoomButton").size(), 2);
        auto* model = entries("CoursePreviewView");
        const auto buttons = visible("EnterRoomButton");
        // Both buttons are captured before the press, so the same two items are checked for busy
        // state throughout.
        m_w->click(buttons.at(0));
        // Busy is per entry: only the pressed row is busy, and its button's isLoadingMode follows
        // it.
        QTRY_VERIFY(model->index(0).data(OnlineCourseEntriesModel::BusyRole).toBool());
        QVERIFY(!model->index(1).data(OnlineCourseEntriesModel::BusyRole).toBool());
        QVERIFY(buttons.at(0)->property("isLoadingMode").toBool());
        QVERIFY(!buttons.at(1)->property("isLoadingMode").toBool());
        // A press on the other entry while the first is in flight; settle lets its effects run,
        // and still only one login request has gone out.
        m_w->click(buttons.at(1));
        m_w->settle();
        QCOMPARE(m_w->count(kLoginUrl), 1);
        // Once the held answer is let through, the browser receives the room address from it, and
        // the first entry stops being busy.
        m_w->app->gateway.release();
        QTRY_COMPARE(m_w->platform.browser.launched,
                     QList<QUrl>{QUrl(QStringLiteral("https://class.test/room/41"))});
        QTRY_VERIFY(!model->index(0).data(OnlineCourseEntriesModel::BusyRole).toBool());
        // No file is selected in the preview: no read mark.
        m_w->settle();
        QCOMPARE(m_w->count(kRead), 0);
    }

    // Entering works only when the flag is absent, whatever the done status; a read mark follows
    // the press only for done status 2 with the flag absent, so a done file or a refused press
    // adds none.
    void onlineClassView_data() {
        QTest::addColumn<qint64>("doneStatus");
        QTest::addColumn<std::optional<bool>>("skyRoom");
        QTest::addColumn<bool>("canEnter");
        QTest::addColumn<int>("reads");

        QTest::newRow("flag absent") << qint64(2) << std::optional<bool>() << true << 1;
        QTest::newRow("flag absent, done") << qint64(1) << std::optional<bool>() << true << 0;
        QTest::newRow("flag false") << qint64(2) << std::optional<bool>(false) << false << 0;
        QTest::newRow("flag true") << qint64(2) << std::optional<bool>(true) << false << 0;
    }
    void onlineClassView() {
        QFETCH(qint64, doneStatus);
        QFETCH(std::optional<bool>, skyRoom);
        QFETCH(bool, canEnter);
        QFETCH(int, reads);

        m_w = std::make_unique<ContentViewsWindow>();
        // Answered at once here, so a permitted press goes through to the browser inside settle.
        m_w->app->gateway.on(
            "POST", kLoginUrl,
            FakeResponse::json(200, "{\"data\":{\"loginUrl\":\"https://class.test/room/70\"}}"));
        QVERIFY(m_w->open(
            previewAnswer(Json::array(), Json::array(),
                          Json::array({session(11, 1, QStringLiteral("جلسه اول"),
                                               Json::array({classFile(70, doneStatus, skyRoom)}))}))));
        // Selecting the online-class file shows OnlineCourseView with an entries model of its own.
        m_w->select(0, 0);
        QTRY_VERIFY(entries("OnlineCourseView"));
        m_w->settle();
        auto* model = entries("OnlineCourseView");
        QCOMPARE(model->rowCount(), 1);
        // The entry takes its title from the file and has no session title.
        QCOMPARE(text(model->index(0), OnlineCourseEntriesModel::TitleRole),
                 QStringLiteral("کلاس زنده حل تمرین"));
        QCOMPARE(text(model->index(0), OnlineCourseEntriesModel::SessionTitleRole), QString());
        QCOMPARE(model->index(0).data(OnlineCourseEntriesModel::CanEnterRole).toBool(), canEnter);
        // One entry in this view gives two separators, unlike the preview, where the count equals
        // the entries.
        QCOMPARE(visible("OnlineCourseSeparator").size(), 2);
        // Taken after opening and settling, so only marks caused by the press are counted below.
        const int readsBefore = m_w->count(kRead);

        QTRY_COMPARE(visible("EnterRoomButton").size(), 1);
        m_w->click(visible("EnterRoomButton").at(0));
        m_w->settle();
        // With the flag present, the press sends no login request and launches nothing.
        QCOMPARE(m_w->count(kLoginUrl), canEnter ? 1 : 0);
        QCOMPARE(m_w->platform.browser.launched.size(), canEnter ? 1 : 0);
        QCOMPARE(m_w->count(kRead) - readsBefore, reads);
        // The refetch after the mark keeps the view and its room holder.
        QCOMPARE(entries("OnlineCourseView"), model);
    }

    // Two online-class files share one view and its room holder: while the first class's room is asked
    // for, the second class shows in the same view and a press on it sends nothing.
    void twoOnlineClassFiles() {
        // Held again, so the first class's request is still open while the second class is
        // selected.
        m_w = std::make_unique<ContentViewsWindow>();
        auto held = FakeResponse::json(200, "{\"data\":{\"loginUrl\":\"https://class.test/room/70\"}}");
        held.hold = true;
        m_w->app->gateway.on("POST", kLoginUrl, held);
        // The second file gets its own id, title and order 2 so the entry's title shows which file
        // the view holds.
        Json second = classFile(71, 2, std::nullopt);
        second["title"] = "کلاس مرور فصل اول";
        second["order"] = 2;
        QVERIFY(m_w->open(
            previewAnswer(Json::array(), Json::array(),
                          Json::array({session(11, 1, QStringLiteral("جلسه اول"),
                                               Json::array({classFile(70, 2, std::nullopt), second}))}))));
        m_w->select(0, 0);
        QTRY_VERIFY(entries("OnlineCourseView"));
        m_w->settle();
        // QPointer goes null if its object is destroyed, so the later comparisons fail instead of
        // comparing a freed address.
        const QPointer<QQuickItem> view = m_w->view("OnlineCourseView");
        const QPointer<OnlineCourseEntriesModel> model = entries("OnlineCourseView");
        // The model's room holder must exist; the test then checks it survives the switch and the
        // answer.
        const QPointer<QObject> room = model->room();
        QVERIFY(room);
        QTRY_COMPARE(visible("EnterRoomButton").size(), 1);
        m_w->click(visible("EnterRoomButton").at(0));
        // The first class's room is now being asked for.
        QTRY_VERIFY(model->index(0).data(OnlineCourseEntriesModel::BusyRole).toBool());

        // Second file of the same session: the view, model and room holder must stay the same
        // objects while the row switches to the second file's title.
        m_w->select(0, 1);
        QCOMPARE(m_w->view("OnlineCourseView"), view.data());
        QCOMPARE(entries("OnlineCourseView"), model.data());
        QCOMPARE(model->room(), room.data());
        QCOMPARE(text(model->index(0), OnlineCourseEntriesModel::TitleRole),
                 QStringLiteral("کلاس مرور فصل اول"));
        QTRY_COMPARE(visible("EnterRoomButton").size(), 1);
        // The press on the second class finds the shared holder busy, so the login count stays at
        // one.
        m_w->click(visible("EnterRoomButton").at(0));
        m_w->settle();
        QCOMPARE(m_w->count(kLoginUrl), 1);
        // The held answer belongs to the first class, so the browser opens its room even though
        // the second class is showing.
        m_w->app->gateway.release();
        QTRY_COMPARE(m_w->platform.browser.launched,
                     QList<QUrl>{QUrl(QStringLiteral("https://class.test/room/70"))});
        m_w->settle();
        // The answer and the refetch after it keep the same view and room holder.
        QCOMPARE(m_w->view("OnlineCourseView"), view.data());
        QCOMPARE(model->room(), room.data());
    }

    // Each screenshot is taken at both widths.
    void screenshots_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("600") << 600;
        QTest::newRow("1400") << 1400;
    }
    void screenshots() {
        QFETCH(int, width);
        m_w = std::make_unique<ContentViewsWindow>();
        // The preview gets teachers, two classes and one session whose only file is a class file
        // with done status 1; the height is left at the default.
        QVERIFY(
            m_w->open(previewAnswer(twoTeachers(), twoClasses(),
                                    Json::array({session(11, 1, QStringLiteral("جلسه اول"),
                                                         Json::array({classFile(70, 1, std::nullopt)}))})),
                      width));
        // Waits until both entries are shown, so the first screenshot has the full list.
        QTRY_COMPARE(visible("OnlineCourseItem").size(), 2);
        m_w->screenshot(QStringLiteral("course_preview_%1").arg(width));
        // Then selects the class file and shoots the online-class view.
        m_w->select(0, 0);
        QTRY_VERIFY(m_w->view("OnlineCourseView"));
        m_w->screenshot(QStringLiteral("online_course_%1").arg(width));
    }

    // Inputs come first: status, score and delivery may be absent, and a deadline year of 0 sets
    // no deadline; the expected look follows.
    void homeworkLook_data() {
        QTest::addColumn<std::optional<qint64>>("status");
        QTest::addColumn<std::optional<qint64>>("score");
        QTest::addColumn<std::optional<qint64>>("delivery");
        QTest::addColumn<int>("deadlineYear"); // 0: no deadline
        QTest::addColumn<std::optional<bool>>("ended");
        // start block, its start text, deadline text (prefix), deadline red, form button enabled, score
        // text, score red, resend mark
        QTest::addColumn<bool>("startBlock");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("expire");
        QTest::addColumn<bool>("expireRed");
        QTest::addColumn<bool>("canOpen");
        QTest::addColumn<QString>("scoreText");
        QTest::addColumn<bool>("scoreRed");
        QTest::addColumn<bool>("resend");

        using O = std::optional<qint64>;
        const QString start = QStringLiteral("تمرین را شروع کنید");
        // The dated and old texts are prefixes: homeworkLook compares them with startsWith, since
        // the real text goes on with the date.
        const QString dated = QStringLiteral("ارسال تمرین تا تاریخ ");
        const QString old = QStringLiteral("پاسخ تمرین خود را ارسال نمایید.");
        const QString delivered = QStringLiteral("تمرین شما با موفقیت بارگذاری شد ");
        // Nothing set but delivery 0 and a June 2024 deadline: the start prompt, the dated
        // deadline in the normal colour, and an enabled form button.
        QTest::newRow("new") << O() << O() << O(0) << 2024 << std::optional<bool>() << true << start << dated
                             << false << true << QString() << false << false;
        // Status 1 with delivery 1: no start prompt, and the deadline line is replaced by the
        // delivered text.
        QTest::newRow("delivered") << O(1) << O() << O(1) << 2024 << std::optional(false) << true << QString()
                                   << delivered << false << true << QString() << false << false;
        // Delivery 1 with status 3 counts as not delivered: the start prompt, and the dated
        // deadline in red.
        QTest::newRow("delivered, other status")
            << O(3) << O() << O(1) << 2024 << std::optional(false) << true << start << dated << true << true
            << QString() << false << false;
        // These two rows pin the change over: a June 2000 deadline shows the old prompt, a June
        // 2001 one the dated text.
        QTest::newRow("deadline 2000") << O() << O() << O(0) << 2000 << std::optional(false) << true << start
                                       << old << false << true << QString() << false << false;
        QTest::newRow("deadline 2001") << O() << O() << O(0) << 2001 << std::optional(false) << true << start
                                       << dated << false << true << QString() << false << false;
        // Same as the other-status row but with a 2000 deadline: the old prompt, shown in red.
        QTest::newRow("deadline 2000, delivered late")
            << O(3) << O() << O(1) << 2000 << std::optional(false) << true << start << old << true << true
            << QString() << false << false;
        // No deadline: the expected prefix is empty, so showExpireText must be false and the
        // colour is not checked.
        QTest::newRow("no deadline") << O() << O() << O(0) << 0 << std::optional(false) << true << start
                                     << QString() << false << true << QString() << false << false;
        // Ended: the form button is still shown but disabled.
        QTest::newRow("ended") << O() << O() << O(0) << 2024 << std::optional(true) << true << start << dated
                               << false << false << QString() << false << false;
        // A score of 50 or 49 hides the start block; 50 out of 100 is in the normal colour, 49 in
        // red.
        QTest::newRow("scored 50") << O(1) << O(50) << O(1) << 2024 << std::optional(false) << false
                                   << QString() << QString() << false << false << QStringLiteral("50 از 100")
                                   << false << false;
        QTest::newRow("scored 49") << O(4) << O(49) << O(1) << 2024 << std::optional(false) << false
                                   << QString() << QString() << false << false << QStringLiteral("49 از 100")
                                   << true << false;
        // Status 2 with score 35: the start block with a red dated deadline, a red score and the
        // resend mark, which is the state openHomework sets up.
        QTest::newRow("to send again")
            << O(2) << O(35) << O(1) << 2024 << std::optional(false) << true << start << dated << true << true
            << QStringLiteral("35 از 100") << true << true;
    }
    void homeworkLook() {
        QFETCH(std::optional<qint64>, status);
        QFETCH(std::optional<qint64>, score);
        QFETCH(std::optional<qint64>, delivery);
        QFETCH(int, deadlineYear);
        QFETCH(std::optional<bool>, ended);
        QFETCH(bool, startBlock);
        QFETCH(QString, startText);
        QFETCH(QString, expire);
        QFETCH(bool, expireRed);
        QFETCH(bool, canOpen);
        QFETCH(QString, scoreText);
        QFETCH(bool, scoreRed);
        QFETCH(bool, resend);

        // Built by hand with no window: practiceLook is called directly on the file and the form
        // state.
        orvanta::models::SessionFile file;
        file.id = 31;
        file.fileType = 5;
        file.practiceStatus = status;
        file.practiceScore = score;
        file.practiceDelivery = delivery;
        file.isPracticeEnded = ended;
        if (deadlineYear) {
            // June 1 at 23:59 local time in the given year; without a year practiceDate stays
            // unset.
            file.practiceDate = QDateTime(QDate(deadlineYear, 6, 1), QTime(23, 59), Qt::LocalTime);
        }
        // The form's selected id matches the file's id 31.
        SendPracticeState form;
        form.selectedSessionFileId = 31;
        const PracticeLook look = orvanta::screens::course_content::practice::practiceLook(&file, form);
        const QColor red(orvanta::screens::course_content::practice::accentRed);

        QCOMPARE(look.showStartBlock, startBlock);
        // The start-block fields are checked only when that block is expected.
        if (startBlock) {
            QCOMPARE(look.startText, startText);
            QCOMPARE(look.showExpireText, !expire.isEmpty());
            // An empty prefix matches any text, so this holds for the no-deadline row too; the
            // message prints the actual text on failure.
            QVERIFY2(look.expireText.startsWith(expire), qPrintable(look.expireText));
            if (!expire.isEmpty()) {
                QCOMPARE(look.expireColor == red, expireRed);
            }
            // Whenever the start block shows, the form button is shown, enabled or not.
            QVERIFY(look.showOpenFormButton);
            QCOMPARE(look.openFormEnabled, canOpen);
        }
        // showScore must follow whether a score text is expected; its text and colour are compared
        // only for rows that set a score.
        QCOMPARE(look.showScore, !scoreText.isEmpty());
        if (score) {
            QCOMPARE(look.scoreText, scoreText);
            QCOMPARE(look.scoreColor == red, scoreRed);
        }
        QCOMPARE(look.showNeededAgain, resend);
    }

    // The dated deadline reads the deadline in local time.
    void homeworkDeadlineText() {
        // Only the deadline is set, and the form is left at its defaults.
        orvanta::models::SessionFile file;
        file.practiceDate = QDateTime(QDate(2024, 3, 27), QTime(23, 59), Qt::LocalTime);
        SendPracticeState form;
        const auto look = orvanta::screens::course_content::practice::practiceLook(&file, form);
        // 27 March 2024 is 1403/01/08, two days after the 25 March date in entryTexts; since the
        // QDateTime is local, 23:59 shows as set in any time zone, before the date.
        QCOMPARE(look.expireText, QStringLiteral("ارسال تمرین تا تاریخ 23:59 1403/01/08  قابل قبول می باشد"));
    }

    // The form in the view: a send without a file shows the toast and the red frame; cancel empties it.
    void homeworkForm_data() {
        // The form is checked at both widths.
        QTest::addColumn<int>("width");
        QTest::newRow("600") << 600;
        QTest::newRow("1400") << 1400;
    }
    void homeworkForm() {
        QFETCH(int, width);
        // Opens the homework to be sent again; its resend mark, score and teacher note must all
        // show.
        QVERIFY(openHomework(width));
        QTRY_COMPARE(visible("PracticeNeededAgain").size(), 1);
        QCOMPARE(visible("PracticeScore").size(), 1);
        QCOMPARE(visible("PracticeTeacherDescription").size(), 1);
        m_w->screenshot(QStringLiteral("homework_%1").arg(width));

        QTRY_COMPARE(visible("OpenPracticeFormButton").size(), 1);
        m_w->click(visible("OpenPracticeFormButton").at(0));
        // Opening the form hides the open button and shows the uploader's placeholder text.
        QTRY_COMPARE(visible("PracticeForm").size(), 1);
        QCOMPARE(visible("OpenPracticeFormButton").size(), 0);
        QCOMPARE(visible("FilePickerUploaderText").at(0)->property("text").toString(),
                 QStringLiteral("فایل خود را انتخاب کنید"));
        // The frame's normal colour before any send is tried.
        QCOMPARE(practice()->look().fileFrameColor, QColor(QRgb(0xFFD7D7D7)));
        // A send with no file picked turns the frame red.
        m_w->click(visible("UploadAndSendPracticeButton").at(0));
        QTRY_COMPARE(practice()->look().fileFrameColor,
                     QColor(orvanta::screens::course_content::practice::accentRed));
        m_w->screenshot(QStringLiteral("homework_form_red_frame_%1").arg(width));

        // Picking clears the frame and shows the name; cancel empties the form.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("پاسخ.pdf"));
        QFile file(path);
        // The file is written so the picked path exists.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("answer") == 6);
        file.close();
        // Set before the press so the picker returns this file.
        m_w->platform.dialogs.picked =
            engine::FileDialogService::PickedFile{path, QStringLiteral("پاسخ.pdf")};
        m_w->click(visible("FilePickerUploader").at(0));
        QTRY_COMPARE(visible("FilePickerUploaderText").at(0)->property("text").toString(),
                     QStringLiteral("پاسخ.pdf"));
        // Picking a file puts the frame back to its normal colour.
        QCOMPARE(practice()->look().fileFrameColor, QColor(QRgb(0xFFD7D7D7)));
        // Cancel closes the form; reopening shows the placeholder and an empty description, so
        // cancel clears both the file and the text.
        m_w->click(visible("CancelButton").at(0));
        QTRY_COMPARE(visible("PracticeForm").size(), 0);
        m_w->click(visible("OpenPracticeFormButton").at(0));
        QTRY_COMPARE(visible("FilePickerUploaderText").size(), 1);
        QCOMPARE(visible("FilePickerUploaderText").at(0)->property("text").toString(),
                 QStringLiteral("فایل خود را انتخاب کنید"));
        QCOMPARE(visible("DescriptionTextFieldInput").at(0)->property("text").toString(), QString());
    }

    // The description's limit refuses what does not fit, wherever the caret is: typing into a full text
    // changes nothing, a paste keeps what fits, and the text that was there is never cut.
    void descriptionLimit_data() {
        QTest::addColumn<int>("length");    // of the text already there
        QTest::addColumn<int>("caret");     // where the input goes
        QTest::addColumn<QString>("input"); // typed when one character, else pasted
        QTest::addColumn<int>("fits");      // how much of the input is kept
        // clang-format off
        QTest::newRow("typing in the middle of a full text") << 1000 << 500 << "ژ" << 0;
        // A full text takes nothing, whether the caret is in the middle, at the end or at the
        // start.
        QTest::newRow("typing at the end of a full text") << 1000 << 1000 << "ژ" << 0;
        QTest::newRow("typing at the start of a full text") << 1000 << 0 << "ژ" << 0;
        // 999 characters leave room for exactly one more.
        QTest::newRow("typing the last character that fits") << 999 << 300 << "ژ" << 1;
        // 990 plus a twenty-character paste keeps only the first ten, the digits, and drops the
        // letters.
        QTest::newRow("a paste in the middle, part of it fits") << 990 << 100 << "۰۱۲۳۴۵۶۷۸۹abcdefghij" << 10;
        QTest::newRow("a paste into a full text") << 1000 << 10 << "abcdefghij" << 0;
        // An empty field keeps the first 1000 of 1200 pasted characters.
        QTest::newRow("a long paste into the empty field") << 0 << 0 << QString(1200, u'ک') << 1000;
        QTest::newRow("a paste that fits") << 500 << 250 << "abcdefghij" << 10;
        // The limit counts UTF-16 units: 995 leaves 5, each emoji takes 2, so keeping 5 would
        // split one; 4 are kept, two whole emoji.
        QTest::newRow("never half a character") << 995 << 10 << "😀😀😀" << 4;
        // clang-format on
    }
    void descriptionLimit() {
        QFETCH(int, length);
        QFETCH(int, caret);
        QFETCH(QString, input);
        QFETCH(int, fits);
        // Width 1000, then the form opened.
        QVERIFY(openHomework(1000));
        QVERIFY(openForm());
        // Letters that differ from their neighbours, so that a cut anywhere shows.
        const QString letters = QStringLiteral("ابپتثجچحخدذرز");
        QString before;
        // Cycles through the thirteen letters up to `length`.
        for (int i = 0; i < length; ++i) {
            before += letters.at(i % letters.size());
        }
        QQuickItem* area = visibleOne("DescriptionTextFieldInput");
        // Clicks to focus the field and waits for focus before any key reaches it.
        m_w->click(area);
        QTRY_VERIFY(area->hasActiveFocus());
        // Text and caret are set as properties rather than typed, so the start state does not go
        // through the limit.
        area->setProperty("text", before);
        area->setProperty("cursorPosition", caret);
        // One character is typed; anything longer goes through the clipboard and Ctrl+V, the paste
        // path.
        if (input.size() == 1) {
            m_w->app->window().typeText(input);
        } else {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(m_w->app->window().window(), Qt::Key_V, Qt::ControlModifier);
        }
        // The kept part of the input sits at the caret with the old text intact on both sides:
        // 990, caret 100 and ten kept gives before.left(100) + ten characters + before.mid(100),
        // 1000 in all.
        const QString expected = before.left(caret) + input.left(fits) + before.mid(caret);
        QCOMPARE(area->property("text").toString(), expected);
        // The caret moves past the kept part only.
        QCOMPARE(area->property("cursorPosition").toInt(), caret + fits);
        // The text on screen must also be the description held in the practice state.
        QCOMPARE(practice()->practice()->state().description, std::optional(expected));
        // The counter shows the UTF-16 length against 1000.
        QCOMPARE(textOf("DescriptionTextFieldCounter"), QStringLiteral("%1/1000").arg(expected.size()));
    }

    // The send in the view. After a successful send the button stays busy until the form has closed, so
    // a second press in the 200 ms before it closes sends nothing; after a refused one the form shows
    // what the learner wrote and picked, and works again.
    void homeworkSend_data() {
        // Upload answered with 200 or 500, at both widths.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("uploadStatus");
        QTest::newRow("sent, 600") << 600 << 200;
        QTest::newRow("sent, 1400") << 1400 << 200;
        QTest::newRow("refused, 600") << 600 << 500;
        QTest::newRow("refused, 1400") << 1400 << 500;
    }
    void homeworkSend() {
        QFETCH(int, width);
        QFETCH(int, uploadStatus);
        // Only a 200 upload counts as sent.
        const bool sent = uploadStatus == 200;
        QVERIFY(openHomework(width));
        // Success returns the stored file; a refusal returns a message with status 500.
        m_w->app->gateway.on(
            "POST", "/FileManager/api/File/AddFiles",
            FakeResponse::json(uploadStatus,
                               sent ? kUploadedAnswer : QByteArray(R"({"message":"فایل بارگذاری نشد"})")));
        // Always accepts, but it is reached only after a successful upload.
        m_w->app->gateway.on("POST", "/orvanta/api/Home/UserPractice",
                             FakeResponse::json(200, R"({"data":true})"));
        QVERIFY(openForm());
        m_w->click(visibleOne("DescriptionTextFieldInput"));
        QTRY_VERIFY(visibleOne("DescriptionTextFieldInput")->hasActiveFocus());
        const QString description = QStringLiteral("پاسخ سؤال دوم کامل شد");
        // Typed into the focused field, then checked on screen before the file is picked.
        m_w->app->window().typeText(description);
        QCOMPARE(textOf("DescriptionTextFieldInput"), description);
        QTemporaryDir dir;
        // The picked file's name must show in the uploader before sending.
        QVERIFY(pickInForm(dir, QStringLiteral("پاسخ.pdf")));

        QQuickItem* button = visibleOne("UploadAndSendPracticeButton");
        m_w->click(button);
        // One upload each time; the UserPractice request follows only when the upload succeeded.
        QTRY_COMPARE(m_w->count("/FileManager/api/File/AddFiles"), 1);
        QTRY_COMPARE(m_w->count("/orvanta/api/Home/UserPractice"), sent ? 1 : 0);
        // Waits until every reply is taken in, then processes events so anything they queued has
        // run before the checks.
        QVERIFY(quiet());
        QCoreApplication::processEvents();

        if (sent) {
            // The answer is in; the form waits 200 ms before it closes, busy all along.
            QVERIFY(button->property("isLoadingMode").toBool());
            QVERIFY(practice()->look().sending);
            // A second press and a cancel in the wait change nothing: no new request, and the form
            // stays open.
            m_w->click(button);
            m_w->click(visibleOne("CancelButton"));
            QVERIFY(quiet());
            QCOMPARE(m_w->count("/FileManager/api/File/AddFiles"), 1);
            QCOMPARE(m_w->count("/orvanta/api/Home/UserPractice"), 1);
            QCOMPARE(visible("PracticeForm").size(), 1);
            // The session-details count is taken before the clock moves, so the refetch after
            // closing is seen as one more.
            const int fetched = m_w->count(kSessionDetails);
            // Moving the test clock 200 ms closes the form, refetches the session details once,
            // and clears sending.
            m_w->app->time.clock.advance(std::chrono::milliseconds(200));
            QTRY_COMPARE(visible("PracticeForm").size(), 0);
            QTRY_COMPARE(m_w->count(kSessionDetails), fetched + 1);
            QVERIFY(!practice()->look().sending);
            return;
        }
        // Refused: the form as the learner left it, usable again.
        QTRY_VERIFY(!button->property("isLoadingMode").toBool());
        QCOMPARE(visible("PracticeForm").size(), 1);
        QCOMPARE(textOf("DescriptionTextFieldInput"), description);
        QCOMPARE(textOf("FilePickerUploaderText"), QStringLiteral("پاسخ.pdf"));
        QCOMPARE(practice()->look().fileFrameColor, QColor(QRgb(0xFFD7D7D7)));
        m_w->screenshot(QStringLiteral("homework_form_refused_%1").arg(width));
        // The same button works again: a second upload goes out.
        m_w->click(button);
        QTRY_COMPARE(m_w->count("/FileManager/api/File/AddFiles"), 2);
    }
};

LUMORA_QML_TEST_MAIN(TestPreviewAndHomeworkViews)
#include "tst_preview_and_homework_views.moc"
