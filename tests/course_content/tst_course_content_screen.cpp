// The course content screen as the route table builds it, in a window under Xvfb, against the fake
// gateway: the layout by width, the content view kept across refetches, the drawer and the state in
// step, the session list's scroll, the blocking dialogs and the leave-course dialog. Screenshots of each.
#include "course_fixture.h"
#include "course_window.h"
#include "qml_warnings.h"
#include "screenshot.h"

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/routes/back_action.h"
#include "orvanta/routes/router.h"
#include "orvanta/screens/course_content/content_view.h"
#include "orvanta/screens/course_content/course_content_frame.h"
#include "orvanta/screens/course_content/session_list_model.h"

#include <QQmlProperty>
#include <QtTest>

#include <functional>

using namespace std::chrono_literals;
using namespace course_content_test;
using orvanta::screens::course_content::ContentView;
using orvanta::screens::course_content::CourseContentFrame;
using orvanta::screens::course_content::SessionFilesModel;
using orvanta::screens::course_content::SessionListModel;

using namespace orvanta::models;

namespace {

const QByteArray kProfile = "/People/api/People/GetById?peopleId=";

// Sessions 1 (files 7: a not started PDF, 8: a link in progress) and 2 (file 9: a video, done).
QByteArray sampleCourse(bool notPayed = false, bool approve = false, qint64 doneOf7 = 0) {
    return courseAnswer(
        Json::array({
            session(1, 1, QStringLiteral("جلسه اول: مجموعه‌ها"),
                    Json::array({sessionFile({.id = 7,
                                              .fileType = 1,
                                              .doneStatus = doneOf7,
                                              .title = QStringLiteral(
                                                  "جزوه دو صفحه‌ای مجموعه‌ها"),
                                              .fileUrl = QStringLiteral("http://127.0.0.1:1/a.pdf"),
                                              .order = 1}),
                                 sessionFile({.id = 8,
                                              .fileType = 3,
                                              .doneStatus = 2,
                                              .title = QStringLiteral("مطالعه بیشتر"),
                                              .order = 2})})),
            session(2, 2, QStringLiteral("جلسه دوم: توابع"),
                    Json::array({sessionFile({.id = 9,
                                              .fileType = 0,
                                              .doneStatus = 1,
                                              .title = QStringLiteral("ویدیوی آموزشی: تابع و نمودار آن")})})),
        }),
        notPayed, approve);
}

} // namespace

class TestCourseContentScreen : public QObject {
    Q_OBJECT

private:
    // Holds the window, fake gateway, clock and router for one test. Every helper dereferences it,
    // so it must be set by open() or built by hand first, and cleanup() destroys it after each
    // test so no stub, request log or screen carries over.
    std::unique_ptr<CourseWindow> m_app;

    // Opens course 501 above "/" at that width and waits for its load to end.
    bool open(int width, const QByteArray& answer, int height = 720) {
        // Each call builds a new window, so calling open() twice in one test drops the first
        // window with its gateway and recorded requests.
        m_app = std::make_unique<CourseWindow>();
        // The stubs are registered before navigating so the very first requests find answers. The
        // profile answers 200 with a name and mobile, and opensTheCourse later reads the name back
        // from the state.
        m_app->gateway.on(
            "GET", kProfile,
            testing_support::FakeResponse::json(
                200, R"({"data":{"peopleInfo":{"fullName":"سارا محمدی","mobile":"09120000567"}}})"));
        // Only the session details carry the caller's answer. The in-progress and read endpoints
        // both answer true, so selecting a file, which contentViewKeepsItsViewAcrossRefetches
        // shows marks it in progress, gets a successful reply.
        m_app->gateway.on("POST", kSessionDetails, testing_support::FakeResponse::json(200, answer));
        m_app->gateway.on("POST", kInProgress, testing_support::FakeResponse::json(200, R"({"data":true})"));
        m_app->gateway.on("POST", kRead, testing_support::FakeResponse::json(200, R"({"data":true})"));
        // Returns false when the window cannot be shown or the router refuses the route. The
        // callers wrap open() in QVERIFY, so either case fails the test there.
        if (!m_app->show(width, height) || !m_app->router().toNamed(QStringLiteral("/course_content/501"))) {
            return false;
        }
        // The wait needs the screen to be built (cubit() non-null) and the status to have left
        // loading. A failure status also ends the wait, so callers still check which status they
        // got. The wait fails at qWaitFor's default timeout.
        return QTest::qWaitFor([this] { return cubit() && cubit()->state().status != Status::loading; });
    }
    // Searches the screen's children on every call, so it yields null before the screen exists;
    // open() polls it for that reason.
    CourseContentCubit* cubit() const {
        auto* screen = m_app->window().find("CourseContentScreen");
        return screen ? screen->findChild<CourseContentCubit*>() : nullptr;
    }
    CourseContentFrame* frame() const {
        auto* screen = m_app->window().find("CourseContentScreen");
        return screen ? screen->findChild<CourseContentFrame*>() : nullptr;
    }
    // Looked up from the whole window rather than from the screen, so it finds the first item of
    // that name anywhere.
    ContentView* contentView() const {
        return m_app->window().find<ContentView>(QStringLiteral("ContentView"));
    }
    // True when at least one visible item carries the name; an item that exists but is hidden
    // counts as not shown.
    bool shown(const char* name) const { return !m_app->findVisible(QString::fromLatin1(name)).isEmpty(); }
    // Returns the object only while it is visible. A dialog kept alive but hidden reads as absent,
    // which is why some tests also call findObject to check that the dialog object itself is gone.
    QObject* dialog(const char* name) const {
        QObject* found = m_app->window().findObject(QString::fromLatin1(name));
        return found && found->property("visible").toBool() ? found : nullptr;
    }
    // A dialog that has finished coming in, for its picture.
    bool opened(const char* name) const {
        // Waits for the popup's opened property, which Qt Quick sets only once the enter
        // transition has finished. The screenshots taken after it therefore show the dialog fully
        // in place rather than mid-animation.
        return QTest::qWaitFor([&] {
            QObject* shown = dialog(name);
            return shown && shown->property("opened").toBool();
        });
    }
    // Moves the application's clock on in small steps until `done` holds, while the gateway answers in
    // real time.
    bool advanceUntil(const std::function<bool()>& done) {
        // Each poll moves the fake clock by 20 ms before checking. For example, 50 polls move the
        // application's timers on by 1 s without that much real time passing.
        return QTest::qWaitFor([&] {
            m_app->time.clock.advance(20ms);
            return done();
        });
    }
    void clickAt(QPoint point) const {
        // Clicks at window coordinates rather than on an item, for taps beside a drawer or dialog
        // where there is no item to aim at.
        QTest::mouseClick(m_app->window().window(), Qt::LeftButton, Qt::NoModifier, point);
    }
    void screenshot(const QString& name) { testing_support::saveScreenshot(m_app->window().window(), name); }
    // A file row of the session list by its title, as drawn.
    QQuickItem* fileRow(const QString& title) const {
        // Only visible labels are searched, and the title must match exactly. A row inside a
        // collapsed tile therefore gives null, which is why tests wait for fileRow before clicking
        // it. The row is taken to be the label's grandparent.
        for (QQuickItem* label : m_app->findVisible(QStringLiteral("ExpansionSubsetItemTitle"))) {
            if (label->property("text").toString() == title) {
                return label->parentItem()->parentItem();
            }
        }
        return nullptr;
    }
    // The texts of the items named `prefix` + each part, as shown; "<hidden>" for one not shown.
    QStringList textsOf(const QString& prefix, const QStringList& parts) const {
        QStringList texts;
        for (const QString& part : parts) {
            QQuickItem* item = m_app->window().find(prefix + part);
            // A missing or invisible item still adds one entry, so the result always has one text
            // per part and lists compare position by position.
            texts << (item && item->isVisible() ? item->property("text").toString()
                                                : QStringLiteral("<hidden>"));
        }
        return texts;
    }
    static QStringList blockingParts(bool notPayed) {
        // The unpaid case has a single text part; the being-updated case has four, in the order
        // verifyCover checks them.
        return notPayed ? QStringList{QStringLiteral("Text")}
                        : QStringList{QStringLiteral("Greeting"), QStringLiteral("Updating"),
                                      QStringLiteral("AvailableSoon"), QStringLiteral("Thanks")};
    }
    static QString coverPrefix(bool notPayed) {
        // Only the prefix differs between the two cases; the dialogs use their own prefixes with
        // the same parts, which keyboardAccessUnderTheBlockingCover compares.
        return notPayed ? QStringLiteral("CourseContentCoverInstallment")
                        : QStringLiteral("CourseContentCoverUpdate");
    }
    // Whether `item` is `scope` or lies inside it.
    static bool inside(const QQuickItem* scope, const QQuickItem* item) {
        // Walks the parent chain up to the root. A null item, such as no active focus, is never
        // inside anything.
        for (; item; item = item->parentItem()) {
            if (item == scope) {
                return true;
            }
        }
        return false;
    }
    // May be null when nothing in the window has active focus; inside() then answers false.
    QQuickItem* focused() const { return m_app->window().window()->activeFocusItem(); }
    // The cover shows why the course is closed, in the blocking dialog's own words, and its button.
    void verifyCover(bool notPayed) const {
        // A failed check here returns only from this helper, so the calling test goes on to its
        // next step.
        QVERIFY(shown("CourseContentCover"));
        const QStringList texts = textsOf(coverPrefix(notPayed), blockingParts(notPayed));
        if (notPayed) {
            QCOMPARE(texts, QStringList{QStringLiteral(
                                "با احترام دسترسی به دوره به دلیل عدم پرداخت قسط محدود شده است.")});
        } else {
            // In the being-updated case, the second text is checked by containment only and the
            // other three exactly. The fourth joins its two halves with U+00A0, a no-break space,
            // so the comparison must include that character rather than a plain space.
            QCOMPARE(texts.size(), 4);
            QCOMPARE(texts.at(0), QStringLiteral("دانش پذیر عزیز لومورا"));
            QVERIFY2(texts.at(1).contains(QStringLiteral("در حال بروزرسانی")), qPrintable(texts.at(1)));
            QCOMPARE(texts.at(2), QStringLiteral("تا ۲۴ ساعت آینده دوره در دسترس قرار خواهد گرفت"));
            QCOMPARE(texts.at(3), QStringLiteral("از اینگه صبوری می") + QChar(0x00A0) +
                                      QStringLiteral("نمایید سپاسگزاریم"));
        }
        // The same button serves both cases; only its text changes with notPayed.
        QQuickItem* button = m_app->window().find("CourseContentCoverButton");
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->property("text").toString(),
                 notPayed ? QStringLiteral("جزئیات پرداخت") : QStringLiteral("بازگشت"));
    }
    QQuickItem* tileHeader(int position) const {
        // Matches by the parent's index property, that is, the tile's model position, not its
        // order in the scene. Tiles that are not built or not visible are not found, so the result
        // can be null.
        const auto headers = m_app->findVisible(QStringLiteral("ExpansionTileHeader"));
        for (QQuickItem* header : headers) {
            if (header->parentItem()->property("index").toInt() == position) {
                return header;
            }
        }
        return nullptr;
    }

private slots:
    // Runs after every test function and every data row, destroying the window and its fake
    // gateway.
    void cleanup() { m_app.reset(); }

    void opensTheCourse() {
        // At 1400 wide the layout has the side panel rather than the drawer (see layoutByWidth).
        QVERIFY(open(1400, sampleCourse()));
        QCOMPARE(cubit()->courseId(), QStringLiteral("501"));
        QCOMPARE(cubit()->state().status, Status::loaded);
        // The profile first, then the course.
        QCOMPARE(m_app->gateway.requests().at(0).target, kProfile);
        QCOMPARE(m_app->gateway.requests().at(1).target, kSessionDetails);
        QCOMPARE(cubit()->state().fullName, std::optional<QString>(QStringLiteral("سارا محمدی")));
        // Waited for because the title binding may update after the status has already become
        // loaded.
        QTRY_COMPARE(m_app->window().find("CourseContentTitle")->property("text").toString(),
                     QStringLiteral("ریاضی پایه دهم"));
        // Nothing selected: the course preview.
        QCOMPARE(contentView()->kindName(), QStringLiteral("coursePreview"));
        QCOMPARE(contentView()->view()->objectName(), QStringLiteral("CoursePreviewView"));
        // One tile per session of sampleCourse, which has two.
        QCOMPARE(m_app->findVisible(QStringLiteral("ExpansionTileCardItem")).size(), 2);
        screenshot(QStringLiteral("course_content_1400"));
    }

    void loadFailureShowsRetry() {
        // Built by hand rather than with open(), which would register a successful profile; here
        // only the failing profile answer is stubbed.
        m_app = std::make_unique<CourseWindow>();
        m_app->gateway.on("GET", kProfile,
                          testing_support::FakeResponse::json(500, R"({"message":"خطای سرور"})"));
        QVERIFY(m_app->show(1000, 720));
        QVERIFY(m_app->router().toNamed(QStringLiteral("/course_content/501")));
        // The status must reach failure without any course details being asked for.
        QTRY_VERIFY(cubit() && cubit()->state().status == Status::failure);
        QCOMPARE(contentView()->kindName(), QStringLiteral("failure"));
        QTRY_COMPARE(m_app->window().find("zentrelFailureMessage")->property("text").toString(),
                     QStringLiteral("خطای سرور"));
        // On failure neither the side panel nor the drawer button appears.
        QVERIFY(!shown("SideMenuForLargeScreenSize") && !shown("DrawerMenuFloatingActionButton"));
        QCOMPARE(m_app->window().find("CourseContentTitle")->property("text").toString(), QString());
        // Exactly one request: after the profile fails, the course details are never fetched.
        QCOMPARE(m_app->gateway.requestCount(), 1);
        screenshot(QStringLiteral("course_content_failure"));
        // The retry loads the profile again, then the course.
        m_app->gateway.on("GET", kProfile,
                          testing_support::FakeResponse::json(200, R"({"data":{"peopleInfo":{}}})"));
        m_app->gateway.on("POST", kSessionDetails, testing_support::FakeResponse::json(200, sampleCourse()));
        m_app->window().click(m_app->window().find("zentrelFailureRetry"));
        QTRY_COMPARE(cubit()->state().status, Status::loaded);
        // Index 0 is the failed profile request, so the retry's profile and course requests land
        // at 1 and 2.
        QCOMPARE(m_app->gateway.requests().at(1).target, kProfile);
        QCOMPARE(m_app->gateway.requests().at(2).target, kSessionDetails);
        QTRY_VERIFY(shown("SideMenuForLargeScreenSize"));
    }

    // Each row gives a width, whether the drawer layout is expected, the side panel's flex value
    // and the app bar's height. The 849 and 850 rows pin the switch from drawer to side panel
    // between those widths.
    void layoutByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<int>("flex");
        QTest::addColumn<double>("appBar");
        QTest::newRow("600") << 600 << true << 0 << 58.0;
        QTest::newRow("849") << 849 << true << 0 << 60.0;
        QTest::newRow("850") << 850 << false << 750 << 60.0;
        QTest::newRow("1000") << 1000 << false << 700 << 60.0;
        QTest::newRow("1100") << 1100 << false << 600 << 60.0;
        QTest::newRow("1200") << 1200 << false << 550 << 60.0;
        QTest::newRow("1400") << 1400 << false << 480 << 68.0;
    }
    void layoutByWidth() {
        QFETCH(int, width);
        QFETCH(bool, drawer);
        QFETCH(int, flex);
        QFETCH(double, appBar);
        QVERIFY(open(width, sampleCourse()));
        QTRY_COMPARE(shown("DrawerMenuFloatingActionButton"), drawer);
        QCOMPARE(m_app->window()
                     .find<QObject>(QStringLiteral("CourseContentDrawer"))
                     ->property("interactive")
                     .toBool(),
                 drawer);
        QCOMPARE(shown("SideMenuForLargeScreenSize"), !drawer);
        auto* content = contentView();
        if (!drawer) {
            auto* panel = m_app->window().find("SideMenuForLargeScreenSize");
            // The panel's share is width × flex / (flex + 1425). For 1000 this gives 1000 × 700 /
            // 2125 ≈ 329.41, and for 850 it gives 850 × 750 / 2175 ≈ 293.10. QCOMPARE on doubles
            // compares fuzzily, so tiny layout rounding still passes.
            QCOMPARE(panel->width(), width * double(flex) / (flex + 1425));
            // The content view takes exactly what the panel leaves.
            QCOMPARE(content->width(), width - panel->width());
            // Right to left: the panel stands at the right of the content.
            QTRY_VERIFY(panel->mapToScene({0, 0}).x() > content->mapToScene({0, 0}).x());
        } else {
            // With the drawer layout, the content fills the whole window width.
            QCOMPARE(content->width(), double(width));
        }
        // The app bar height depends on width alone: 58 at 600, 60 from 849 to 1200, and 68 at
        // 1400.
        QCOMPARE(m_app->window().find("CourseContentAppBar")->height(), appBar);
    }

    void contentViewKeepsItsViewAcrossRefetches() {
        QVERIFY(open(1400, sampleCourse()));
        // Kept as a raw pointer only for identity comparison; it is never dereferenced.
        const QQuickItem* preview = contentView()->view();
        QTRY_VERIFY(tileHeader(0));
        // Expands the first session so its file rows exist and can be clicked.
        m_app->window().click(tileHeader(0));
        QTRY_VERIFY(fileRow(QStringLiteral("جزوه دو صفحه‌ای مجموعه‌ها")));
        // A refetch keeps the preview as it is.
        const auto before = cubit()->state().courseContentModel;
        cubit()->updateData();
        QTRY_VERIFY(cubit()->state().courseContentModel != before);
        // The very same item, not just a view of the same kind, survives the refetch.
        QCOMPARE(contentView()->view(), preview);

        // The PDF (keyed by its id and address): selecting it marks it in progress, the refetch re-selects
        // it, and its view stays the one made for it.
        m_app->gateway.on("POST", kSessionDetails,
                          testing_support::FakeResponse::json(200, sampleCourse(false, false, 2)));
        // The kind and key are read right after the click with plain QCOMPARE, so the selection
        // takes effect during the click itself.
        m_app->window().click(fileRow(QStringLiteral("جزوه دو صفحه‌ای مجموعه‌ها")));
        QCOMPARE(contentView()->kindName(), QStringLiteral("pdf"));
        QCOMPARE(contentView()->viewKey(), QStringLiteral("pdf:7|http://127.0.0.1:1/a.pdf"));
        // A QPointer, so that the view's later destruction shows up as null instead of leaving a
        // dangling pointer.
        QPointer<QQuickItem> pdfView = contentView()->view();
        QVERIFY(pdfView && pdfView != preview);
        // Advances the clock until the refetched selected file reports doneStatus 2. This relies
        // on selectedSessionFile having been set by the click above.
        QVERIFY(advanceUntil([this] { return cubit()->state().selectedSessionFile->doneStatus == 2; }));
        QCOMPARE(contentView()->view(), pdfView.data());
        // Its row shows the new progress.
        QTRY_COMPARE(fileRow(QStringLiteral("جزوه دو صفحه‌ای مجموعه‌ها"))
                         ->findChild<QQuickItem*>(QStringLiteral("ExpansionSubsetItemIcon"))
                         ->property("source")
                         .toUrl()
                         .fileName(),
                     QStringLiteral("inprogress_type_icon.png"));
        // Another file: another view.
        m_app->window().click(fileRow(QStringLiteral("مطالعه بیشتر")));
        // A link's key carries only its kind and id.
        QCOMPARE(contentView()->viewKey(), QStringLiteral("link:8"));
        // The PDF view is destroyed once the link is selected, possibly later than the click,
        // hence the wait.
        QTRY_VERIFY(pdfView.isNull());
        screenshot(QStringLiteral("course_content_selected_1400"));
    }

    void rowMarks() {
        // doneOf7 = 1 starts file 7 as done, so neither sample file in the first session is in the
        // not-started state.
        QVERIFY(open(1000, sampleCourse(false, false, 1)));
        m_app->window().click(tileHeader(0));
        QTRY_VERIFY(fileRow(QStringLiteral("مطالعه بیشتر")));
        QQuickItem* row = fileRow(QStringLiteral("مطالعه بیشتر"));
        // Both lambdas look up their child on every call, so each check sees the item current at
        // that moment.
        auto line = [row] {
            return row->findChild<QQuickItem*>(QStringLiteral("ExpansionSubsetItemLine"));
        };
        auto background = [row] {
            return row->findChild<QQuickItem*>(QStringLiteral("ExpansionSubsetItemBackground"))
                ->property("color")
                .value<QColor>();
        };
        // Hovered: black with a 5 px blue line, in 100 ms.
        testing_support::TestWindow::waitUntilPlaced(row);
        QTest::mouseMove(m_app->window().window(),
                         row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
        QTRY_VERIFY(row->property("hovered").toBool());
        // Waited for because the line and colour change are animated over 100 ms.
        QTRY_COMPARE(line()->width(), 5.0);
        QTRY_COMPARE(background(), QColor(Qt::black));
        QCOMPARE(line()->property("color").value<QColor>(), QColor(0xFF0577AF));
        // Selected, the pointer still over it: the 6 px line of the primary colour.
        m_app->window().click(row);
        QTRY_COMPARE(line()->width(), 6.0);
        QTRY_COMPARE(line()->property("color").value<QColor>(), QColor(0xFF004C52));
        // Line at the start edge: the right of the row.
        QCOMPARE(line()->mapToScene({line()->width(), 0}).x(), row->mapToScene({row->width(), 0}).x());
        screenshot(QStringLiteral("course_content_row_marks"));
        // Moving the pointer to the corner ends the hover, so a row that is neither hovered nor
        // selected falls back to a zero-width line.
        QTest::mouseMove(m_app->window().window(), QPoint(10, 10));
        QQuickItem* other = fileRow(QStringLiteral("جزوه دو صفحه‌ای مجموعه‌ها"));
        QTRY_COMPARE(other->findChild<QQuickItem*>(QStringLiteral("ExpansionSubsetItemLine"))->width(), 0.0);
    }

    void drawerAndStateAgree() {
        // At 600 wide the drawer layout applies.
        QVERIFY(open(600, sampleCourse()));
        auto* drawer = m_app->window().find<QObject>(QStringLiteral("CourseContentDrawer"));
        auto* button = m_app->window().find("DrawerMenuFloatingActionButton");
        QTRY_VERIFY(button->isVisible());
        screenshot(QStringLiteral("course_content_600"));
        // The button opens it; the button's icon turns.
        m_app->window().click(button);
        // The cubit's flag changes during the click, while the drawer's opened property only
        // follows once its animation ends.
        QVERIFY(cubit()->state().isDrawerOpen);
        QTRY_VERIFY(drawer->property("opened").toBool());
        // The icon turns to 180 degrees while the drawer is open and back to 0 once it closes.
        QTRY_COMPARE(m_app->window().find("DrawerMenuIcon")->rotation(), 180.0);
        QTRY_VERIFY(shown("course_content_drawer_menu"));
        screenshot(QStringLiteral("course_content_drawer_600"));
        // A tap beside it closes it.
        clickAt(QPoint(20, 360));
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QVERIFY(!cubit()->state().isDrawerOpen);
        QTRY_COMPARE(m_app->window().find("DrawerMenuIcon")->rotation(), 0.0);
        // Back closes it, and opens no dialog.
        cubit()->toggleDrawer();
        QTRY_VERIFY(drawer->property("opened").toBool());
        // backAction reports true because it handled the press by closing the drawer, and no leave
        // dialog follows.
        QVERIFY(orvanta::routes::backAction());
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QVERIFY(!cubit()->state().isDrawerOpen);
        QVERIFY(!dialog("ExitCourseContentDialog"));
        // A file row closes it too.
        m_app->window().click(button);
        QTRY_VERIFY(drawer->property("opened").toBool());
        // The second tile, found here inside the open drawer.
        QTRY_VERIFY(tileHeader(1));
        m_app->window().click(tileHeader(1));
        QTRY_VERIFY(fileRow(QStringLiteral("ویدیوی آموزشی: تابع و نمودار آن")));
        m_app->window().click(fileRow(QStringLiteral("ویدیوی آموزشی: تابع و نمودار آن")));
        // Selecting a row clears the drawer flag in the state at once; the drawer's hiding
        // follows.
        QVERIFY(!cubit()->state().isDrawerOpen);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QCOMPARE(contentView()->kindName(), QStringLiteral("videoPlayer"));
        // The drawer made anew starts with the expanded tile expanded.
        m_app->window().click(button);
        QTRY_VERIFY(drawer->property("opened").toBool());
        // Found without clicking the tile again, so the expansion comes from the state and not
        // from the drawer that was closed.
        QTRY_VERIFY(fileRow(QStringLiteral("ویدیوی آموزشی: تابع و نمودار آن")));
        // Widening the window takes the drawer away, closed.
        m_app->window().resize(900, 720);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QVERIFY(!cubit()->state().isDrawerOpen);
        QTRY_VERIFY(shown("SideMenuForLargeScreenSize"));
    }

    void expandedSessionScrollsToTheTop() {
        // 200 sessions with three files each, as the count and tile height checks below bear out.
        QVERIFY(open(1000, manySessionsAnswer(200, 3)));
        auto* list = m_app->window().find<QQuickItem>(QStringLiteral("CoursesListExpanded"));
        QTRY_VERIFY(list && tileHeader(2));
        QCOMPARE(list->property("count").toInt(), 200);
        // Expanding the third tile brings it to the top over 1 s (here the animation ends at once).
        auto* scroll = list->findChild<QObject*>(QStringLiteral("CoursesListScroll"));
        QVERIFY(scroll);
        // One second, matching the comment above; the test never advances time for it.
        QCOMPARE(scroll->property("duration").toInt(), 1000);
        m_app->window().click(tileHeader(2));
        // Clicking the third tile records index 2 as the selected session.
        QCOMPARE(cubit()->state().selectedSessionIndex, std::optional<int>(2));
        QQuickItem* tile = tileHeader(2)->parentItem();
        // contentY equal to the tile's y places the tile's top at the list's top.
        QTRY_COMPARE(list->property("contentY").toDouble(), tile->y());
        // 64 + 3 × 56 + 1 = 233 for a tile showing three files.
        QCOMPARE(tile->height(), 64.0 + 3 * 56 + 1);
        // Collapsing it does not scroll.
        list->setProperty("contentY", tile->y() - 40);
        m_app->window().click(tileHeader(2));
        // Collapsing the only expanded tile leaves no session selected.
        QVERIFY(cubit()->state().selectedSessions->isEmpty());
        // Together with processEvents this runs queued work first, so a scroll posted by the
        // collapse would have happened before the comparison.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(list->property("contentY").toDouble(), tile->y() - 40);
        // A tile far down, whose place the list has only estimated, ends exactly at the top.
        cubit()->selectedSession(121, 120, true);
        const auto itemAt = [list](int index) {
            // forceLayout first so itemAtIndex sees positions for the current contentY. It returns
            // null for an index whose delegate is not built.
            QMetaObject::invokeMethod(list, "forceLayout");
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, index));
            return item;
        };
        // Retried until item 120 exists and its top exactly equals contentY, even though the list
        // only estimated that place at first.
        QTRY_VERIFY(itemAt(120) && list->property("contentY").toDouble() == itemAt(120)->y());
        // The last session scrolls as far as the list goes, the 200 px after it included.
        QCOMPARE(list->property("bottomMargin").toDouble(), 200.0);
        cubit()->selectedSession(200, 199, true);
        // At the end of the list the view's bottom equals the last tile's bottom plus the 200 px
        // margin.
        QTRY_VERIFY(itemAt(199) && list->property("contentY").toDouble() + list->height() ==
                                       itemAt(199)->y() + itemAt(199)->height() + 200);
        screenshot(QStringLiteral("course_content_long_course"));
    }

    void longCourseBuildsOnlyWhatShows() {
        // 2000 sessions, far more than can be on screen at once.
        QVERIFY(open(1400, manySessionsAnswer(2000, 3)));
        auto* list = m_app->window().find<QQuickItem>(QStringLiteral("CoursesListExpanded"));
        QTRY_VERIFY(list && tileHeader(0));
        QCOMPARE(list->property("count").toInt(), 2000);
        // Null when the model property is not a SessionListModel, which the next check rejects.
        auto* sessions = list->property("model").value<SessionListModel*>();
        QVERIFY(sessions);
        // Tiles for what is in view and a little beyond, and file rows for those tiles only.
        const auto made = [this] {
            return m_app->window().findItems(QStringLiteral("ExpansionTileCardItem"));
        };
        // Fewer than 40 tiles are built out of 2000. The files models, one per built tile at most,
        // must not exceed the tile count.
        QVERIFY2(made().size() < 40, qPrintable(QString::number(made().size())));
        QVERIFY2(sessions->findChildren<SessionFilesModel*>().size() <= made().size(),
                 qPrintable(QString::number(sessions->findChildren<SessionFilesModel*>().size())));

        // An expanded tile scrolled out of view and back is still expanded, with its rows.
        m_app->window().click(tileHeader(0));
        // The row title follows the file naming of manySessionsAnswer.
        QTRY_VERIFY(fileRow(QStringLiteral("فایل 2 از جلسه 1")));
        const auto showTile = [list](int index) {
            // Mode 0 is ListView.Beginning, putting the tile at the top of the view.
            return QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        };
        QVERIFY(showTile(1999));
        // The first tile's delegate is gone once the view shows the last one.
        QTRY_VERIFY(!tileHeader(0) && tileHeader(1999));
        QVERIFY2(made().size() < 40, qPrintable(QString::number(made().size())));
        QVERIFY(showTile(0));
        QTRY_VERIFY(tileHeader(0));
        QQuickItem* tile = tileHeader(0)->parentItem();
        // The rebuilt delegate reads its expansion back, so it appears expanded with its rows and
        // the arrow turned to -180.
        QVERIFY(tile->property("expanded").toBool());
        QCOMPARE(tile->height(), 64.0 + 3 * 56 + 1);
        QTRY_VERIFY(fileRow(QStringLiteral("فایل 2 از جلسه 1")));
        QCOMPARE(tile->findChild<QQuickItem*>(QStringLiteral("ExpansionTileArrow"))->rotation(), -180.0);
        QVERIFY(!m_app->findVisible(QStringLiteral("ExpansionTileHeader")).isEmpty());
        // After visiting both ends, the files models stay under 80 instead of growing to one per
        // session.
        QVERIFY2(sessions->findChildren<SessionFilesModel*>().size() < 80,
                 qPrintable(QString::number(sessions->findChildren<SessionFilesModel*>().size())));
    }

    void unpaidInstallmentBlocks() {
        // Unpaid only, so the unpaid dialog is the one expected.
        QVERIFY(open(1000, sampleCourse(true, false)));
        QTRY_VERIFY(dialog("NotPayedInstallmentDialog"));
        QVERIFY(shown("CourseContentCover"));
        // Exactly one dialog, opened by the first load.
        QCOMPARE(m_app->router().dialogs().openCount(), 1);
        QVERIFY(opened("NotPayedInstallmentDialog"));
        screenshot(QStringLiteral("course_content_not_payed_installment"));
        // A refetch opens nothing more.
        const auto before = cubit()->state().courseContentModel;
        cubit()->updateData();
        QTRY_VERIFY(cubit()->state().courseContentModel != before);
        QCOMPARE(m_app->router().dialogs().openCount(), 1);
        // "جزئیات پرداخت": the wallet above the course.
        m_app->window().click(m_app->window().find("NotPayedInstallmentButton"));
        QTRY_COMPARE(m_app->router().dialogs().openCount(), 0);
        QCOMPARE(m_app->router().location(), QStringLiteral("/main/wallet"));
        const auto& stack = m_app->router().stack();
        // Three entries: "/" below, the course at 1, and the wallet on top.
        QCOMPARE(stack.size(), 3u);
        QCOMPARE(stack[1].location, QStringLiteral("/course_content/501"));
        // The dialog object itself is destroyed, not merely hidden.
        QTRY_VERIFY(!m_app->window().findObject(QStringLiteral("NotPayedInstallmentDialog")));
        // Back from the wallet shows the course again, still covered, and asks nothing anew: the cover says
        // why, offers the way to the payment and has the keyboard.
        m_app->router().back();
        QTRY_VERIFY(shown("CourseContentCover"));
        QCOMPARE(m_app->router().dialogs().openCount(), 0);
        verifyCover(true);
        // The keyboard lands inside the cover, since no dialog is there to hold it.
        QTRY_VERIFY(inside(m_app->window().find("CourseContentCover"), focused()));
        screenshot(QStringLiteral("course_content_cover_after_wallet"));
    }

    // A refetch that newly blocks the course opens no dialog (the status stays loaded), and the cover
    // shows why, in the dialog's own words, with the dialog's button, which has the keyboard and does
    // what the dialog's does.
    void blockingCover_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("notPayed");
        // Three widths times two cases gives six rows.
        for (const int width : {600, 1000, 1400}) {
            QTest::addRow("unpaid %d", width) << width << true;
            QTest::addRow("being updated %d", width) << width << false;
        }
    }
    void blockingCover() {
        QFETCH(int, width);
        QFETCH(bool, notPayed);
        // The course opens unblocked; only the refetch below blocks it.
        QVERIFY(open(width, sampleCourse()));
        QVERIFY(!shown("CourseContentCover"));
        m_app->gateway.on("POST", kSessionDetails,
                          testing_support::FakeResponse::json(200, sampleCourse(notPayed, !notPayed)));
        const auto before = cubit()->state().courseContentModel;
        cubit()->updateData();
        QTRY_VERIFY(cubit()->state().courseContentModel != before);
        QTRY_VERIFY(shown("CourseContentCover"));
        // The refetch brings the cover but no dialog.
        QCOMPARE(m_app->router().dialogs().openCount(), 0);
        verifyCover(notPayed);
        // The drawer button is not shown under the cover, even at 600 wide.
        QVERIFY(!shown("DrawerMenuFloatingActionButton"));
        QQuickItem* button = m_app->window().find("CourseContentCoverButton");
        QTRY_VERIFY(inside(button, focused()));
        // For example, "course_content_cover_unpaid_600".
        screenshot(QStringLiteral("course_content_cover_%1_%2")
                       .arg(notPayed ? QStringLiteral("unpaid") : QStringLiteral("being_updated"))
                       .arg(width));

        // The unpaid button goes to the wallet and back to the same cover; the being-updated
        // button leaves for "/".
        m_app->window().click(button);
        if (notPayed) {
            QTRY_COMPARE(m_app->router().location(), QStringLiteral("/main/wallet"));
            m_app->router().back();
            QTRY_VERIFY(shown("CourseContentCover"));
            verifyCover(true);
            QTRY_VERIFY(inside(m_app->window().find("CourseContentCover"), focused()));
        } else {
            QTRY_COMPARE(m_app->router().location(), QStringLiteral("/"));
        }
    }

    // Under the cover nothing is reached by the keyboard or the mouse, while the dialog is open and once
    // it is gone: Tab and Shift+Tab stay out of the session list and the content area, a tap on a tile
    // changes nothing, and Space on the cover's button does what the dialog's button does.
    void keyboardAccessUnderTheBlockingCover_data() {
        QTest::addColumn<bool>("notPayed");
        QTest::newRow("unpaid") << true;
        QTest::newRow("being updated") << false;
    }
    void keyboardAccessUnderTheBlockingCover() {
        QFETCH(bool, notPayed);
        // The dialog name depends on which single flag is set.
        const char* dialogName = notPayed ? "NotPayedInstallmentDialog" : "ApproveNeededBeforeDialog";
        QVERIFY(open(1400, sampleCourse(notPayed, !notPayed)));
        QVERIFY(opened(dialogName));
        // The cover says what the dialog says.
        verifyCover(notPayed);
        // The cover's texts must equal the dialog's, part by part; both prefixes use the same list
        // of parts.
        QCOMPARE(textsOf(coverPrefix(notPayed), blockingParts(notPayed)),
                 textsOf(QString::fromLatin1(notPayed ? "NotPayedInstallment" : "ApproveNeededBefore"),
                         blockingParts(notPayed)));

        QQuickItem* body = m_app->window().find("CourseContentBody");
        QQuickItem* cover = m_app->window().find("CourseContentCover");
        QQuickItem* button = m_app->window().find("CourseContentCoverButton");
        QVERIFY(body && cover && button);
        QTRY_VERIFY(shown("ExpansionTileHeader"));
        QTRY_VERIFY(inside(cover, focused()));
        // Snapshots of the state and of the request count, which the tap and the walk must leave
        // unchanged.
        const CourseContentState before = cubit()->state();
        const qsizetype requests = m_app->gateway.requests().size();
        // Eight Tab presses then eight Backtab presses, checking after each that focus stays
        // outside the body and that the button is reached at least once. A failed check returns
        // only from the lambda.
        const auto walk = [&] {
            bool onButton = false;
            for (int press = 0; press < 16; ++press) {
                QTest::keyClick(m_app->window().window(), press < 8 ? Qt::Key_Tab : Qt::Key_Backtab);
                QQuickItem* now = focused();
                QVERIFY2(!inside(body, now),
                         qPrintable(now ? now->objectName() + QLatin1Char(' ') +
                                              QLatin1String(now->metaObject()->className())
                                        : QStringLiteral("none")));
                onButton = onButton || inside(button, now);
            }
            QVERIFY(onButton);
        };
        walk();
        // A tap on a session tile under it reaches nothing.
        QQuickItem* header = tileHeader(0);
        QVERIFY(header);
        m_app->window().click(header);
        // Gives any effect of the tap time to happen before the state and the request count are
        // compared.
        QTest::qWait(50);
        QVERIFY(cubit()->state() == before);
        QCOMPARE(m_app->gateway.requests().size(), requests);

        // Only the unpaid case leads away and back; the being-updated button leaves the course.
        if (notPayed) {
            // Once the dialog has gone (to the wallet and back), the same.
            m_app->window().click(m_app->window().find("NotPayedInstallmentButton"));
            QTRY_COMPARE(m_app->router().location(), QStringLiteral("/main/wallet"));
            m_app->router().back();
            QTRY_VERIFY(shown("CourseContentCover"));
            QTRY_VERIFY(inside(cover, focused()));
            walk();
            QVERIFY(cubit()->state() == before);
        }
        // Space on the cover's button.
        for (int press = 0; press < 8 && !inside(button, focused()); ++press) {
            QTest::keyClick(m_app->window().window(), Qt::Key_Tab);
        }
        QVERIFY(inside(button, focused()));
        // Space activates the focused button, which must take the same route as the dialog's
        // button.
        QTest::keyClick(m_app->window().window(), Qt::Key_Space);
        QTRY_COMPARE(m_app->router().location(),
                     notPayed ? QStringLiteral("/main/wallet") : QStringLiteral("/"));
        QTRY_COMPARE(m_app->router().dialogs().openCount(), 0);
    }

    void bothFlagsOpenOnlyTheUnpaidDialog() {
        // With both flags set, only the unpaid dialog opens.
        QVERIFY(open(1000, sampleCourse(true, true)));
        QTRY_VERIFY(dialog("NotPayedInstallmentDialog"));
        QCOMPARE(m_app->router().dialogs().openCount(), 1);
        // The being-updated dialog object is never even created.
        QVERIFY(!m_app->window().findObject(QStringLiteral("ApproveNeededBeforeDialog")));
    }

    void beingUpdatedBlocks() {
        // At 600 wide, where the drawer button would otherwise show.
        QVERIFY(open(600, sampleCourse(false, true)));
        QTRY_VERIFY(dialog("ApproveNeededBeforeDialog"));
        QVERIFY(shown("CourseContentCover"));
        QVERIFY(!shown("DrawerMenuFloatingActionButton"));
        QCOMPARE(m_app->window().find("ApproveNeededBeforeGreeting")->property("text").toString(),
                 QStringLiteral("دانش پذیر عزیز لومورا"));
        QVERIFY(opened("ApproveNeededBeforeDialog"));
        screenshot(QStringLiteral("course_content_approve_needed_before"));
        // A tap beside it does not close it.
        clickAt(QPoint(10, 700));
        QVERIFY(dialog("ApproveNeededBeforeDialog"));
        // "بازگشت" leaves the course.
        m_app->window().click(m_app->window().find("ApproveNeededBeforeButton"));
        QTRY_COMPARE(m_app->router().location(), QStringLiteral("/"));
        QTRY_COMPARE(m_app->router().dialogs().openCount(), 0);
    }

    void backOnABlockingDialogLeavesTheCourse() {
        QVERIFY(open(1000, sampleCourse(true, false)));
        QTRY_VERIFY(dialog("NotPayedInstallmentDialog"));
        // Back on a blocking dialog leaves the course instead of closing the dialog.
        QVERIFY(orvanta::routes::backAction());
        QTRY_COMPARE(m_app->router().location(), QStringLiteral("/"));
        QCOMPARE(m_app->router().dialogs().openCount(), 0);
    }

    void leaveCourseDialog() {
        QVERIFY(open(1000, sampleCourse()));
        // With nothing blocking and no drawer open, back opens the leave dialog.
        QVERIFY(orvanta::routes::backAction());
        QTRY_VERIFY(dialog("ExitCourseContentDialog"));
        QCOMPARE(m_app->window().find("ExitCourseContentQuestion")->property("text").toString(),
                 QStringLiteral("قصد خروج از این درس را دارید ؟"));
        // "خیر" (at the right) changes nothing.
        QQuickItem* stay = m_app->window().find("ExitCourseContentStay");
        QQuickItem* leave = m_app->window().find("ExitCourseContentLeave");
        // In right-to-left order the stay button lies to the right of the leave button.
        QVERIFY(stay->mapToScene({0, 0}).x() > leave->mapToScene({0, 0}).x());
        QVERIFY(opened("ExitCourseContentDialog"));
        screenshot(QStringLiteral("course_content_exit_dialog"));
        const CourseContentState before = cubit()->state();
        m_app->window().click(stay);
        QTRY_VERIFY(!dialog("ExitCourseContentDialog"));
        QCOMPARE(m_app->router().location(), QStringLiteral("/course_content/501"));
        // Staying changes nothing in the state.
        QVERIFY(cubit()->state() == before);
        // A tap beside it closes it too.
        QVERIFY(orvanta::routes::backAction());
        QTRY_VERIFY(dialog("ExitCourseContentDialog"));
        // A tap at the top-left corner, outside the dialog, closes it without leaving.
        clickAt(QPoint(5, 5));
        QTRY_VERIFY(!dialog("ExitCourseContentDialog"));
        QCOMPARE(m_app->router().location(), QStringLiteral("/course_content/501"));
        // "خارج می شوم" leaves the course.
        QVERIFY(orvanta::routes::backAction());
        QTRY_VERIFY(dialog("ExitCourseContentDialog"));
        m_app->window().click(m_app->window().find("ExitCourseContentLeave"));
        QTRY_COMPARE(m_app->router().location(), QStringLiteral("/"));
        // Leaving destroys the course screen itself, not just hiding it.
        QTRY_VERIFY(!m_app->window().findObject(QStringLiteral("CourseContentScreen")));
    }
};

// Generates main for this test class. The moc include is needed because the class with Q_OBJECT is
// defined in this .cpp file.
LUMORA_QML_TEST_MAIN(TestCourseContentScreen)
#include "tst_course_content_screen.moc"
