// The application as the entry starts it, against the real sample gateway in a child process, walked
// through as a learner would: by what the window shows, clicks at the centre of things and typed keys.
// The steps run in order and share one session; each later page adds its own steps here.
#include "learner_app.h"
#include "qml_warnings.h"

#include "engine/services/file_dialog_service.h"
#include "engine/services/url_launcher_service.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/screens/course_content/video_player/video_control_layer.h"
#include "orvanta/screens/course_content/video_player/video_player_scope.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 900;
const QString kPhone = QStringLiteral("09121234567");
const QString kPackage = QStringLiteral("بسته جامع کنکور تجربی");
const QString kNewCity = QStringLiteral("شیراز");
const QString kCourse = QStringLiteral("ریاضی پایه دهم");
// A document of the course's first session that the learner has not opened yet.
const QString kNotStartedFile = QStringLiteral("جزوه دو صفحه‌ای مجموعه‌ها");
// The second session's ten-page document, and the third session's homework that waits for an answer.
const QString kLongDocument = QStringLiteral("جزوه ده صفحه‌ای توابع");
const QString kHomework = QStringLiteral("تمرین ۱: اجتماع و اشتراک");
// The first session's link and the second session's download, neither started.
const QString kLink = QStringLiteral("مطالعه بیشتر");
const QString kDownload = QStringLiteral("فایل تمرین‌های تکمیلی");
constexpr qint64 kDownloadId = 50123;
// The first session's 30 s clip, not started, and its video that has no stream at all.
const QString kClip = QStringLiteral("ویدیوی کوتاه: مرور مجموعه‌ها");
constexpr qint64 kClipId = 50114;
const QString kMissingVideo = QStringLiteral("ویدیوی تکمیلی مجموعه‌ها");

// Every file and folder under `root`, by its path from `root`, with its mode (type and permissions).
QMap<QString, mode_t> modesUnder(const QString& root) {
    QMap<QString, mode_t> modes;
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
            modes.insert(QDir(root).relativeFilePath(path), info.st_mode);
        }
    }
    return modes;
}

// The open dialog as a learner answers it: the file the walk wrote.
class PickingDialogs : public engine::FileDialogService {
public:
    std::optional<PickedFile> picked;
    QCoro::Task<std::optional<PickedFile>> openFile(QString, QStringList) override {
        std::optional<PickedFile> answer = picked; // a copy: what co_return names is moved from
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> saveFile(QString, QStringList) override { co_return std::nullopt; }
};

// The default browser as the platform offers it: it keeps what it is handed and opens nothing.
class RecordingBrowser final : public engine::UrlLauncherService {
public:
    QList<QUrl> launched;
    QCoro::Task<bool> launch(QUrl url) override {
        launched.append(url);
        co_return true;
    }
};

} // namespace

class TestLearnerWalk : public QObject {
    Q_OBJECT

private:
    // What was under the home before the client started (the test's own window wrote it), and while a
    // document was open, whose temporary file goes with its view.
    QMap<QString, mode_t> m_modesBeforeTheClient;
    QMap<QString, mode_t> m_modesWhileReading;
    RecordingBrowser m_browser;
    PickingDialogs m_dialogs;
    QTemporaryDir m_files;
    e2e::LearnerApp m_app;
    testing_support::SampleGatewayProcess& m_gateway = m_app.gateway;
    testing_support::ScopedFakeClock& m_time = m_app.time;

    e2e::Driver& driver() const { return *m_app.driver; }
    QQuickItem* find(const char* name, QQuickItem* scope = nullptr) const {
        return driver().find(QString::fromLatin1(name), scope);
    }
    QString pageIn(const char* outletName) const { return m_app.pageIn(outletName); }
    // The texts of every shown item of that name, in drawing order.
    QStringList textsOf(const char* name, QQuickItem* scope = nullptr) const {
        QStringList texts;
        for (QQuickItem* item : driver().findAll(QString::fromLatin1(name), scope)) {
            texts << e2e::Driver::textOf(item);
        }
        return texts;
    }
    // The picture of the file row of that title; empty when no such row is drawn.
    QString iconOf(const QString& title) const {
        QQuickItem* row = fileRow(title);
        QQuickItem* icon = row ? find("ExpansionSubsetItemIcon", row) : nullptr;
        return icon ? icon->property("source").toString() : QString();
    }
    // The course's file row of that title, as drawn; nullptr when none is.
    QQuickItem* fileRow(const QString& title) const {
        for (QQuickItem* row : driver().findAll(QStringLiteral("ExpansionSubsetItem"))) {
            if (e2e::Driver::textOf(find("ExpansionSubsetItemTitle", row)) == title) {
                return row;
            }
        }
        return nullptr;
    }
    void shot(const QString& name) {
        const QString path = driver().screenshot(name);
        QVERIFY2(!path.isEmpty(), qPrintable(name));
        qInfo().noquote() << "screenshot:" << path;
    }

private slots:
    void initTestCase() {
        m_app.platform.add<engine::FileDialogService>(&m_dialogs);
        m_app.platform.add<engine::UrlLauncherService>(&m_browser);
        QString error;
        QVERIFY2(m_app.start(kWidth, kHeight, error,
                             [this] { m_modesBeforeTheClient = modesUnder(m_app.home.path()); }),
                 qPrintable(error));
    }
    void cleanupTestCase() { m_app.stop(); }

    // The splash, then the number, then the code the gateway printed for it.
    void signIn() {
        QVERIFY(m_app.signIn(kPhone, [this] { shot(QStringLiteral("walk_sign_in_number")); }));
    }

    // The dashboard lists the gateway's packages, then its courses.
    void dashboardShowsPackagesAndCourses() {
        QTRY_COMPARE_WITH_TIMEOUT(pageIn("MainOutlet"), QStringLiteral("DashboardPage"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(find("packageItem"), 10000);
        QCOMPARE(textsOf("packageTitle"),
                 (QStringList{kPackage, QStringLiteral("بسته زبان انگلیسی"),
                              QStringLiteral("بسته برنامه‌نویسی پایتون")}));
        const QStringList courses = textsOf("courseTitle");
        QCOMPARE(courses.size(), 11);
        QCOMPARE(courses.first(), QStringLiteral("ریاضی پایه دهم"));
        QCOMPARE(e2e::Driver::textOf(find("pageTitle", find("packagesTitle"))), QStringLiteral("بستههای من"));
        QCOMPARE(e2e::Driver::textOf(find("pageTitle", find("coursesTitle"))), QStringLiteral("دوره های من"));
        // The header names the learner the profile loaded.
        QTRY_VERIFY(find("profileFullName"));
        shot(QStringLiteral("walk_dashboard"));
    }

    // "مشاهده بسته" opens the package with its five numbered courses.
    void openPackage() {
        QQuickItem* package = driver().findAll(QStringLiteral("packageItem")).value(0);
        QVERIFY(package);
        QCOMPARE(e2e::Driver::textOf(find("packageTitle", package)), kPackage);
        QQuickItem* open = find("packageOpenButton", package);
        QVERIFY(open);
        QCOMPARE(e2e::Driver::textOf(open), QStringLiteral("مشاهده بسته"));
        QVERIFY(driver().click(open));

        QTRY_COMPARE(pageIn("MainOutlet"), QStringLiteral("PackageDetails"));
        QTRY_COMPARE_WITH_TIMEOUT(e2e::Driver::textOf(find("packageName")), kPackage, 10000);
        QCOMPARE(textsOf("courseTitle", find("packageDetailsList")),
                 (QStringList{QStringLiteral("ریاضی پایه دهم"), QStringLiteral("فیزیک پایه دهم"),
                              QStringLiteral("شیمی پایه دهم"),
                              QStringLiteral("زیست‌شناسی پایه دهم"),
                              QStringLiteral("ادبیات فارسی پایه دهم")}));
        QCOMPARE(textsOf("inorderBadgeNumber", find("packageDetailsList")),
                 (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(driver().isShown(find("bandBackButton")));
        shot(QStringLiteral("walk_package_details"));
    }

    // The band's back button returns to the dashboard as it was.
    void backToDashboard() {
        QVERIFY(driver().click(find("bandBackButton")));
        QTRY_COMPARE(pageIn("MainOutlet"), QStringLiteral("DashboardPage"));
        QTRY_VERIFY(find("packageItem"));
        QCOMPARE(textsOf("packageTitle").value(0), kPackage);
        QVERIFY(!find("bandBackButton"));
    }

    // A course card opens the course: its sessions in the side panel, the first one expanded by a tap.
    void openCourse() {
        QVERIFY(m_app.openCourse(kCourse));
        QTRY_COMPARE_WITH_TIMEOUT(e2e::Driver::textOf(find("CourseContentTitle")), kCourse, 10000);
        QTRY_VERIFY(driver().isShown(find("SideMenuForLargeScreenSize")));
        QCOMPARE(textsOf("ExpansionTileTitle").value(0),
                 QStringLiteral("جلسه اول: مجموعه‌ها"));
        QVERIFY(driver().click(driver().findAll(QStringLiteral("ExpansionTileHeader")).value(0)));
        QTRY_VERIFY(fileRow(kNotStartedFile));
        shot(QStringLiteral("walk_course_content"));
    }

    // Selecting a document that was not started marks it in progress; being two pages long it is read as
    // soon as it opens, and the refetches show it done.
    void openNotStartedDocument() {
        QQuickItem* row = fileRow(kNotStartedFile);
        QVERIFY(row);
        QQuickItem* icon = find("ExpansionSubsetItemIcon", row);
        QVERIFY(icon);
        QVERIFY2(icon->property("source").toString().contains(QLatin1String("activity_pdf_icon.png")),
                 qPrintable(icon->property("source").toString()));
        QVERIFY(driver().click(row));
        QTRY_VERIFY_WITH_TIMEOUT(fileRow(kNotStartedFile) &&
                                     find("ExpansionSubsetItemIcon", fileRow(kNotStartedFile))
                                         ->property("source")
                                         .toString()
                                         .contains(QLatin1String("done_type_icon.png")),
                                 20000);
        QVERIFY(driver().isShown(find("PdfView")));
        shot(QStringLiteral("walk_course_document_read"));
    }

    // The 30 s clip plays through at normal speed in the course's own player, with the watermark
    // moving, and the file turns read: in the session list and in the gateway's record. The clip really
    // plays through mpv: its whole length, in as much wall time, at rate 1, and the mark comes only once
    // the last fifth has played. (The app's clock runs faster than the wall here; the player's reports
    // and so the clip's time are mpv's own.)
    void playCourseVideoThrough() {
        using orvanta::screens::course_content::video_player::VideoPlayerScope;
        QVERIFY(fileRow(kClip));
        QVERIFY2(iconOf(kClip).contains(QLatin1String("activity_video_icon.png")), qPrintable(iconOf(kClip)));
        const qsizetype printedBefore = m_gateway.output().size();
        const QByteArray readMark = "read mark for file " + QByteArray::number(kClipId) + '\n';
        QVERIFY(driver().click(fileRow(kClip)));
        QTRY_VERIFY_WITH_TIMEOUT(driver().isShown(find("VideoOutput")), 10000);
        const QPointer<QQuickItem> view = find("VideoPlayerView");
        QVERIFY(view);
        QCOMPARE(e2e::Driver::textOf(find("VideoTitle")), kClip);
        const QPointer<VideoPlayerScope> scope = view->findChild<VideoPlayerScope*>();
        QVERIFY(scope && scope->cubit());
        const auto& player = scope->cubit()->player();
        QTRY_VERIFY_WITH_TIMEOUT(player.playing(), 30000);
        QElapsedTimer wall;
        wall.start();
        QCOMPARE(player.rate(), 1.0);
        QTRY_VERIFY2(player.duration() > 29500ms && player.duration() < 30500ms,
                     qPrintable(QString::number(player.duration().count())));
        QVERIFY(player.position() < 5s);
        QVERIFY(scope->displayKeptAwake());
        // The first frames are on the screen before the pictures below are taken.
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 1500ms, 10000);

        // While it plays: the controls on a hover, each menu, and the watermark's moves.
        QQuickItem* video = find("VideoOutput");
        // The pointer's first report only says where it rests; the next one is a movement.
        QTest::mouseMove(driver().window(), video->mapToScene(QPointF(video->width() / 2, 40)).toPoint());
        QTest::mouseMove(driver().window(), video->mapToScene(QPointF(video->width() / 2, 50)).toPoint());
        QTRY_VERIFY(driver().isShown(find("PlayPauseButton")));
        shot(QStringLiteral("walk_video_playing"));
        QVERIFY(driver().click(find("SpeedOptionButton")));
        QTRY_VERIFY(driver().isShown(find("SettingMenuBox", find("SpeedMenuPanel"))));
        shot(QStringLiteral("walk_video_speed_menu"));
        scope->controls()->hideOptions();
        QTest::mouseMove(driver().window(), video->mapToScene(QPointF(video->width() / 2, 60)).toPoint());
        QTest::mouseMove(driver().window(), video->mapToScene(QPointF(video->width() / 2, 70)).toPoint());
        QTRY_VERIFY(driver().isShown(find("QualityOptionButton")));
        QVERIFY(driver().click(find("QualityOptionButton")));
        QTRY_VERIFY(driver().isShown(find("SettingMenuBox", find("QualityMenuPanel"))));
        const QList<QQuickItem*> qualities = driver().findAll(QStringLiteral("VideoQualitySwitchItem"));
        QCOMPARE(qualities.size(), 1);
        QCOMPARE(qualities.first()->property("label").toString(), QStringLiteral("720"));
        QVERIFY(qualities.first()->property("selected").toBool());
        shot(QStringLiteral("walk_video_quality_menu"));
        scope->controls()->hideOptions();

        QStringList marks;
        QList<QRectF> boxes;
        std::optional<std::chrono::milliseconds> markedAt;
        const bool ended = driver().waitFor(
            [&] {
                if (QQuickItem* box = find("WaterMarkBox"); box && box->width() > 0) {
                    const QRectF at(box->position(), box->size());
                    if (boxes.isEmpty() || boxes.last() != at) {
                        boxes << at;
                        marks << e2e::Driver::textOf(find("WaterMarkText"));
                    }
                }
                if (!markedAt && m_gateway.output().indexOf(readMark, printedBefore) >= 0) {
                    markedAt = player.position();
                }
                return player.completed();
            },
            45000);
        QVERIFY2(ended, qPrintable(QStringLiteral("at %1 ms").arg(player.position().count())));
        QVERIFY2(wall.elapsed() > 27000, qPrintable(QString::number(wall.elapsed())));
        QVERIFY(player.position() > 29000ms);
        QCOMPARE(player.rate(), 1.0);
        // About once per 5 s of the app's clock: many times over the clip here, always one of the
        // learner's details.
        QVERIFY2(boxes.size() >= 3, qPrintable(QString::number(boxes.size())));
        const QStringList learner{kPhone, QStringLiteral("سارا محمدی"), QStringLiteral("0012345679")};
        for (const QString& mark : marks) {
            QVERIFY2(learner.contains(mark), qPrintable(mark));
        }

        // The gateway took the mark once the last fifth played; the refetch shows the file done, in the
        // same player.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway.output().indexOf(readMark, printedBefore) >= 0, 10000);
        if (markedAt) {
            QVERIFY2(*markedAt > 24000ms, qPrintable(QString::number(markedAt->count())));
        }
        QCOMPARE(m_gateway.output().count(readMark), 1);
        QTRY_VERIFY_WITH_TIMEOUT(iconOf(kClip).contains(QLatin1String("done_type_icon.png")), 10000);
        QCOMPARE(find("VideoPlayerView"), view.data());
        QCOMPARE(view->findChild<VideoPlayerScope*>(), scope.data());
        shot(QStringLiteral("walk_video_read"));
    }

    // A video without any stream shows the failure text in place of the picture.
    void videoWithoutStream() {
        QVERIFY(fileRow(kMissingVideo));
        QVERIFY(driver().click(fileRow(kMissingVideo)));
        QTRY_VERIFY_WITH_TIMEOUT(driver().isShown(find("VideoFailureText")), 10000);
        QCOMPARE(e2e::Driver::textOf(find("VideoFailureText")),
                 QStringLiteral("محتوای مورد نظر شما در دسترس نیست. لطفاً برای رفع این مشکل، با تیم "
                                "پشتیبانی در ارتباط باشید."));
        QVERIFY(!driver().isShown(find("VideoOutput")));
        QTRY_VERIFY(fileRow(kMissingVideo)->property("selected").toBool());
        QVERIFY(!fileRow(kClip)->property("selected").toBool());
        shot(QStringLiteral("walk_video_failure"));
    }

    // The ten-page document is read once page 8 is reached.
    void readLongDocument() {
        QVERIFY(driver().click(driver().findAll(QStringLiteral("ExpansionTileHeader")).value(1)));
        QTRY_VERIFY(fileRow(kLongDocument));
        QVERIFY(driver().click(fileRow(kLongDocument)));
        QTRY_VERIFY_WITH_TIMEOUT(driver().isShown(find("PdfPage")), 20000);
        m_modesWhileReading = modesUnder(m_app.home.path());
        QQuickItem* pages = find("PdfPages");
        QVERIFY(pages);
        // At the top of the document it is not read.
        QTest::qWait(300);
        QVERIFY(!iconOf(kLongDocument).contains(QLatin1String("done_type_icon.png")));
        QVERIFY(QMetaObject::invokeMethod(pages, "positionViewAtIndex", Q_ARG(int, 7), Q_ARG(int, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(iconOf(kLongDocument).contains(QLatin1String("done_type_icon.png")), 20000);
        shot(QStringLiteral("walk_long_document_read"));
    }

    // A link, then a download that was not started: the link is read on the refetch after its
    // in-progress mark; the download, opened from the link, gets its in-progress mark only, since it has
    // not been downloaded.
    void linkThenDownloadNotStarted() {
        const qsizetype printedBefore = m_gateway.output().size();
        QVERIFY(fileRow(kLink));
        QVERIFY(driver().click(fileRow(kLink)));
        QTRY_VERIFY_WITH_TIMEOUT(iconOf(kLink).contains(QLatin1String("done_type_icon.png")), 20000);
        QVERIFY(driver().isShown(find("LinkView")));

        QVERIFY(fileRow(kDownload));
        QVERIFY2(iconOf(kDownload).contains(QLatin1String("activity_download_file_icon.png")),
                 qPrintable(iconOf(kDownload)));
        QVERIFY(driver().click(fileRow(kDownload)));
        QTRY_VERIFY_WITH_TIMEOUT(driver().isShown(find("DownloadFileView")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !iconOf(kDownload).contains(QLatin1String("activity_download_file_icon.png")), 20000);
        QVERIFY2(iconOf(kDownload).contains(QLatin1String("inprogress_type_icon.png")),
                 qPrintable(iconOf(kDownload)));
        QTRY_VERIFY(m_gateway.output().mid(printedBefore).contains("read mark for file 50113\n"));
        const QByteArray printed = m_gateway.output().mid(printedBefore);
        QVERIFY2(!printed.contains("read mark for file " + QByteArray::number(kDownloadId) + '\n'),
                 printed.constData());
        shot(QStringLiteral("walk_download_in_progress"));
    }

    // A homework answer: the form, a picked file, the send; the refetch shows it delivered.
    void handInHomework() {
        const QString path = m_files.filePath(QStringLiteral("پاسخ-تمرین.pdf"));
        QFile answer(path);
        QVERIFY(answer.open(QIODevice::WriteOnly) && answer.write("%PDF-1.4 answer") > 0);
        answer.close();
        m_dialogs.picked = engine::FileDialogService::PickedFile{path, QStringLiteral("پاسخ-تمرین.pdf")};

        QVERIFY(driver().click(driver().findAll(QStringLiteral("ExpansionTileHeader")).value(2)));
        QTRY_VERIFY(fileRow(kHomework));
        QVERIFY(driver().click(fileRow(kHomework)));
        QTRY_VERIFY(driver().isShown(find("OpenPracticeFormButton")));
        QVERIFY(driver().click(find("OpenPracticeFormButton")));
        QTRY_VERIFY(driver().isShown(find("FilePickerUploader")));
        QVERIFY(driver().click(find("FilePickerUploader")));
        QTRY_COMPARE(e2e::Driver::textOf(find("FilePickerUploaderText")), QStringLiteral("پاسخ-تمرین.pdf"));
        QVERIFY(driver().click(find("UploadAndSendPracticeButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!driver().isShown(find("PracticeForm")) &&
                                     e2e::Driver::textOf(find("ExpireDateText"))
                                         .startsWith(QStringLiteral("تمرین شما با موفقیت بارگذاری شد")),
                                 20000);
        shot(QStringLiteral("walk_homework_delivered"));
    }

    // Back asks before leaving; "خارج می شوم" returns to the dashboard.
    void leaveCourse() {
        QVERIFY(driver().click(find("CourseContentBackButton")));
        QTRY_VERIFY(driver().isShown(find("ExitCourseContentLeave")));
        QCOMPARE(e2e::Driver::textOf(find("ExitCourseContentQuestion")),
                 QStringLiteral("قصد خروج از این درس را دارید ؟"));
        shot(QStringLiteral("walk_course_exit_dialog"));
        QVERIFY(driver().click(find("ExitCourseContentLeave")));
        QTRY_COMPARE(pageIn("RootOutlet"), QStringLiteral("MainScreen"));
        QTRY_COMPARE(pageIn("MainOutlet"), QStringLiteral("DashboardPage"));
    }

    // The second tab: the two balances, the last pro-forma invoice and the gateway's six orders.
    void openWallet() {
        QVERIFY(driver().click(find("tabItem1")));
        QTRY_COMPARE(pageIn("MainOutlet"), QStringLiteral("WalletPage"));
        QTRY_VERIFY_WITH_TIMEOUT(find("paymentReportItem"), 10000);
        QCOMPARE(textsOf("balanceName"),
                 (QStringList{QStringLiteral("اعتبار هدیه"), QStringLiteral("اعتبار تومانی")}));
        QCOMPARE(textsOf("balanceAmount"), (QStringList{"100,000", "250,000"}));
        QCOMPARE(e2e::Driver::textOf(find("lastInvoiceDescription")),
                 QStringLiteral("قسط دوم بسته جامع کنکور تجربی"));
        QCOMPARE(textsOf("orderId"), (QStringList{"7105", "7104", "7103", "7102", "7101", "7106"}));
        QCOMPARE(textsOf("walletStatusLabel", find("ordersBox")),
                 (QStringList{QStringLiteral("در انتظار پرداخت"), QStringLiteral("نا موفق"),
                              QStringLiteral("در حال پردازش"), QStringLiteral("موفق"), QStringLiteral("موفق"),
                              QStringLiteral("انصراف")}));
        shot(QStringLiteral("walk_wallet"));
    }

    // The first instalment's row opens the receipt of its purchase; the band's back button returns to the
    // wallet as it was.
    void openAnOrderAndComeBack() {
        const QList<QQuickItem*> rows = driver().findAll(QStringLiteral("paymentReportItem"));
        QCOMPARE(rows.size(), 6);
        QVERIFY(driver().click(rows.at(4)));
        QTRY_COMPARE(pageIn("MainOutlet"), QStringLiteral("ProformaInvoicePage"));
        QTRY_VERIFY_WITH_TIMEOUT(find("basketItem"), 10000);
        const QString konkur = QStringLiteral("بسته جامع کنکور تجربی");
        QCOMPARE(textsOf("basketTitle"),
                 (QStringList{konkur + QStringLiteral(" - قسط اول"), konkur + QStringLiteral(" - قسط دوم"),
                              konkur + QStringLiteral(" - قسط سوم")}));
        QCOMPARE(textsOf("basketStatusLabel"),
                 (QStringList{QStringLiteral("موفق"), QStringLiteral("در انتظار پرداخت"),
                              QStringLiteral("در انتظار پرداخت")}));
        QCOMPARE(e2e::Driver::textOf(find("payableRowAmount")), QStringLiteral("4,400,000 تومان"));
        shot(QStringLiteral("walk_proforma_invoice"));

        QVERIFY(driver().click(find("bandBackButton")));
        QTRY_COMPARE(pageIn("MainOutlet"), QStringLiteral("WalletPage"));
        QTRY_COMPARE(textsOf("orderId").size(), 6);
    }

    // "مشاهده و پرداخت" hands the gateway's one-visit payment page to the default browser, once.
    void payTheLastInvoice() {
        QQuickItem* pay = find("paymentButton");
        QVERIFY(pay);
        QCOMPARE(e2e::Driver::textOf(pay), QStringLiteral("مشاهده و پرداخت"));
        QVERIFY(driver().click(pay));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser.launched.size(), 1, 10000);
        // The address carries a one-visit ticket: checked by its parts, never printed whole.
        const QUrl opened = m_browser.launched.first();
        QCOMPARE(opened.scheme(), QStringLiteral("http"));
        QCOMPARE(opened.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(opened.port(), int(m_gateway.port()));
        QCOMPARE(opened.path(), QStringLiteral("/sample/pay"));
        QCOMPARE(QUrlQuery(opened).queryItemValue(QStringLiteral("key")),
                 QStringLiteral("LastInvoicePayment"));
        QVERIFY(!QUrlQuery(opened).queryItemValue(QStringLiteral("ticket")).isEmpty());
        // Its spinner has gone again.
        QTRY_VERIFY(!pay->property("isLoadingMode").toBool());
    }

    // The header menu offers the profile and the sign-out.
    void headerMenu() {
        QVERIFY(driver().click(find("profileInfoAndPopupMenu")));
        QTRY_VERIFY(driver().isShown(find("profileMenuItem1")));
        QCOMPARE(textsOf("profileMenuItemText"),
                 (QStringList{QStringLiteral("پروفایل"), QStringLiteral("خروج")}));
        shot(QStringLiteral("walk_header_menu"));
    }

    // "پروفایل" opens the learner's profile; a new city, confirmed, is what the profile shows after it
    // reloads from the gateway.
    void profileUpdateSticks() {
        QVERIFY(driver().click(find("profileMenuItem0")));
        QTRY_COMPARE(pageIn("MainOutlet"), QStringLiteral("ProfileScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(find("LoadedView"), 10000);
        QQuickItem* city = find("zentrelTextFieldInput", find("CityTextField"));
        QVERIFY(city);
        QCOMPARE(e2e::Driver::textOf(city), QStringLiteral("تهران"));
        shot(QStringLiteral("walk_profile"));

        QVERIFY(driver().click(city));
        QTest::keyClick(driver().window(), Qt::Key_A, Qt::ControlModifier);
        driver().pressKey(Qt::Key_Backspace);
        driver().typeText(kNewCity);
        QCOMPARE(e2e::Driver::textOf(city), kNewCity);

        const QPointer<QQuickItem> form = find("LoadedView");
        QVERIFY(driver().click(find("UploadAndUpdateProfileButton")));
        QTRY_VERIFY(driver().isShown(find("ConfirmUpdateProfileSubmit")));
        shot(QStringLiteral("walk_profile_confirm"));
        QVERIFY(driver().click(find("ConfirmUpdateProfileSubmit")));

        // The page goes through the spinner (the form it showed is gone) and comes back with the record
        // the gateway now holds.
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(find("LoadedView"), 10000);
        QTRY_COMPARE(e2e::Driver::textOf(find("zentrelTextFieldInput", find("CityTextField"))), kNewCity);
        shot(QStringLiteral("walk_profile_updated"));

        // The header menu again, for the sign-out.
        QVERIFY(driver().click(find("profileInfoAndPopupMenu")));
        QTRY_VERIFY(driver().isShown(find("profileMenuItem1")));
    }

    // "خروج", then "خارج می شوم", ends on the sign-in page.
    void signOut() {
        QVERIFY(driver().click(find("profileMenuItem1")));
        QTRY_VERIFY(driver().isShown(find("exitConfirmButton")));
        QCOMPARE(e2e::Driver::textOf(find("exitQuestion")),
                 QStringLiteral("آیا می خواهید از حساب کاربری خود خارج شوید ؟"));
        shot(QStringLiteral("walk_sign_out_dialog"));
        const auto signingOut = m_time.clock.elapsed();
        QVERIFY(driver().click(find("exitConfirmButton")));
        QTRY_COMPARE_WITH_TIMEOUT(pageIn("RootOutlet"), QStringLiteral("LoginScreen"), 10000);
        QTRY_VERIFY(driver().isShown(find("PhoneNumberTextField")));
        shot(QStringLiteral("walk_signed_out"));
        // The session's own return to "/", a second after the token went, keeps the sign-in page.
        QTRY_VERIFY(m_time.clock.elapsed() - signingOut > 1500ms);
        QCOMPARE(pageIn("RootOutlet"), QStringLiteral("LoginScreen"));
    }

    // Everything the client wrote under its home, the temporary file of the document it showed among it,
    // is the learner's alone: folders 0700, files 0600.
    void privateFilesUnderTheHome() {
        QMap<QString, mode_t> modes = m_modesWhileReading;
        modes.insert(modesUnder(m_app.home.path()));
        QStringList listing;
        QStringList open;
        for (auto entry = modes.cbegin(); entry != modes.cend(); ++entry) {
            // A symbolic link has no permissions of its own: what it names has.
            if (S_ISLNK(entry.value())) {
                listing << QStringLiteral("link %1").arg(entry.key());
                continue;
            }
            if (m_modesBeforeTheClient.contains(entry.key())) {
                listing << QStringLiteral("(before the client) %1").arg(entry.key());
                continue;
            }
            const bool folder = S_ISDIR(entry.value());
            const int permissions = int(entry.value() & 07777);
            const QString line = QStringLiteral("%1 %2%3")
                                     .arg(permissions, 4, 8, QLatin1Char('0'))
                                     .arg(entry.key(), folder ? QStringLiteral("/") : QString());
            listing << line;
            if (permissions == (folder ? 0700 : 0600)) {
                continue;
            }
            open << line;
        }
        qInfo().noquote() << "under the home:\n" + listing.join(QLatin1Char('\n'));
        // What the walk must have written, or the check below would have nothing to find.
        const auto wrote = [&modes](const QString& pattern) {
            const QRegularExpression match(QRegularExpression::anchoredPattern(pattern));
            return std::any_of(modes.keyBegin(), modes.keyEnd(),
                               [&match](const QString& path) { return match.match(path).hasMatch(); });
        };
        QVERIFY(wrote(QStringLiteral("Documents/lumora_image_cache/keyed/data8/.+\\.d")));
        QVERIFY(wrote(QStringLiteral("tmp/.+/document\\.pdf")));
        QVERIFY(wrote(QStringLiteral("Documents/lumora_watched_fifths\\.sqlite")));
        QCOMPARE(open, QStringList());
    }
};

LUMORA_QML_TEST_MAIN(TestLearnerWalk)
#include "tst_learner_walk.moc"
