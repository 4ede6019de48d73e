// The course content screen's decisions that need no window: which view the content area shows, the
// width classes and the side panel's share, which blocking dialog a load opens and its texts, and a file
// row's picture.
#include "orvanta/screens/course_content/content_view.h"
#include "orvanta/screens/course_content/content_view_kind.h"
#include "orvanta/screens/course_content/content_views.h"
#include "orvanta/screens/course_content/course_content_dialogs.h"
#include "orvanta/screens/course_content/course_content_responsive.h"
#include "orvanta/screens/course_content/course_content_texts.h"
#include "orvanta/screens/course_content/session_file_icon.h"

#include <QtTest>

#include <cmath>

using namespace orvanta::screens::course_content;
using orvanta::cubits::course_content::CourseContentState;
using orvanta::cubits::course_content::Status;

// The metatypes let QFETCH carry optional numbers and texts and BlockingDialog values through the
// rows.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(BlockingDialog)

using namespace orvanta::models;

namespace {

// A shared absent value for the rows that leave a kind or status out.
std::optional<qint64> none;
using O = std::optional<qint64>;
using S = std::optional<QString>;

} // namespace

class TestCourseContentRules : public QObject {
    Q_OBJECT

private slots:
    // Every row of the dispatch, first rule that holds deciding.
    void contentViewKind_data() {
        // The columns: the state's status, whether a file is selected, its kind and display type,
        // its pdf address and its small video address.
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<std::optional<qint64>>("fileType");
        QTest::addColumn<std::optional<qint64>>("displayType");
        QTest::addColumn<std::optional<QString>>("fileUrl");
        QTest::addColumn<std::optional<QString>>("video");
        QTest::addColumn<ContentViewKind>("kind");
        const S noText;
        // One non-empty address serves for both the pdf file and the small video.
        const S address(QStringLiteral("http://127.0.0.1/v.mp4"));
        using K = ContentViewKind;
        // clang-format off
        QTest::newRow("loading")                 << Status::loading << true  << O(1) << O(1) << address << noText << K::loading;
        QTest::newRow("failure")                 << Status::failure << true  << O(1) << O(1) << address << noText << K::failure;
        // A loaded state with nothing selected shows the course preview.
        QTest::newRow("nothing selected")        << Status::loaded  << false << none << none << noText  << noText << K::coursePreview;
        // Display type 3 shows coming soon before the kind is looked at, even with a video
        // address.
        QTest::newRow("coming soon video")       << Status::loaded  << true  << O(0) << O(3) << noText  << address << K::comingSoon;
        QTest::newRow("coming soon homework")    << Status::loaded  << true  << O(5) << O(3) << noText  << noText << K::comingSoon;
        // Homework shows the practice view even when it has a video address.
        QTest::newRow("homework")                << Status::loaded  << true  << O(5) << O(1) << noText  << address << K::practice;
        // A video kind, or no kind at all, shows the player even without an address.
        QTest::newRow("video")                   << Status::loaded  << true  << O(0) << O(1) << noText  << noText << K::videoPlayer;
        QTest::newRow("no kind is a video")      << Status::loaded  << true  << none << none << noText  << noText << K::videoPlayer;
        // Any other kind with a non-empty video address shows the player, including a pdf that has
        // a file.
        QTest::newRow("link with a video")       << Status::loaded  << true  << O(3) << O(1) << noText  << address << K::videoPlayer;
        QTest::newRow("pdf with a video")        << Status::loaded  << true  << O(1) << O(1) << address << address << K::videoPlayer;
        QTest::newRow("exam with a video")       << Status::loaded  << true  << O(6) << O(1) << noText  << address << K::videoPlayer;
        // A pdf shows the pdf view only with a non-empty file address; an empty or absent one
        // falls to the link view, while an empty video address does not count as a video.
        QTest::newRow("pdf")                     << Status::loaded  << true  << O(1) << O(1) << address << noText << K::pdf;
        QTest::newRow("pdf, empty address")      << Status::loaded  << true  << O(1) << O(1) << S("")   << noText << K::link;
        QTest::newRow("pdf, no file")            << Status::loaded  << true  << O(1) << O(1) << noText  << noText << K::link;
        QTest::newRow("pdf, empty video")        << Status::loaded  << true  << O(1) << O(1) << address << S("") << K::pdf;
        QTest::newRow("link")                    << Status::loaded  << true  << O(3) << O(1) << noText  << noText << K::link;
        QTest::newRow("download")                << Status::loaded  << true  << O(2) << O(1) << address << noText << K::downloadFile;
        QTest::newRow("online class")            << Status::loaded  << true  << O(4) << O(1) << noText  << noText << K::onlineCourse;
        // An exam without a video and an unknown kind both show nothing.
        QTest::newRow("exam")                    << Status::loaded  << true  << O(6) << O(1) << noText  << noText << K::nothing;
        QTest::newRow("unknown type")            << Status::loaded  << true  << O(9) << O(1) << noText  << noText << K::nothing;
        // clang-format on
    }
    void contentViewKind() {
        QFETCH(Status, status);
        QFETCH(bool, selected);
        QFETCH(std::optional<qint64>, fileType);
        QFETCH(std::optional<qint64>, displayType);
        QFETCH(std::optional<QString>, fileUrl);
        QFETCH(std::optional<QString>, video);
        QFETCH(ContentViewKind, kind);
        // The id stays 7 in every row; only the columns vary.
        auto file = std::make_shared<SessionFile>();
        file->id = 7;
        file->fileType = fileType;
        file->displayType = displayType;
        // The file object is only created when the row gives an address, so absent and empty
        // addresses stay distinct.
        if (fileUrl) {
            file->file = FileClass{};
            file->file->url = fileUrl;
        }
        // onlineVideo is always present; only its small address varies.
        file->onlineVideo = OnlineVideo{};
        file->onlineVideo->small = video;
        CourseContentState state;
        state.status = status;
        if (selected) {
            state.selectedSessionFile = file;
        }
        QCOMPARE(orvanta::screens::course_content::contentViewKind(state), kind);
    }

    // Any one of the five addresses makes a video; absent and empty ones do not.
    void isVideoView() {
        SessionFile file;
        QVERIFY(!orvanta::screens::course_content::isVideoView(file));
        file.onlineVideo = OnlineVideo{};
        // Empty strings in large and medium count the same as absent ones.
        file.onlineVideo->large = QString();
        file.onlineVideo->medium = QString();
        QVERIFY(!orvanta::screens::course_content::isVideoView(file));
        // Each of the five members, set alone, makes the file a video.
        for (auto member : {&OnlineVideo::veryMiniSmall, &OnlineVideo::miniSmall, &OnlineVideo::small,
                            &OnlineVideo::medium, &OnlineVideo::large}) {
            SessionFile one;
            one.onlineVideo = OnlineVideo{};
            (*one.onlineVideo).*member = QStringLiteral("http://127.0.0.1/v.mp4");
            QVERIFY(orvanta::screens::course_content::isVideoView(one));
        }
    }

    // Each kind has a view; those not built yet show the nothing view.
    void viewSources() {
        QCOMPARE(contentViewSource(ContentViewKind::nothing).fileName(), QStringLiteral("NothingView.qml"));
        QCOMPARE(contentViewSource(ContentViewKind::loading).fileName(), QStringLiteral("LoadingView.qml"));
        QCOMPARE(contentViewSource(ContentViewKind::failure).fileName(),
                 QStringLiteral("CourseContentFailureView.qml"));
        // The loop assumes the kinds run from 0 to nothing with no gaps, so every kind gets a
        // valid view source.
        for (int kind = 0; kind <= int(ContentViewKind::nothing); ++kind) {
            QVERIFY(contentViewSource(ContentViewKind(kind)).isValid());
        }
        // The key names the kind, and the file for kinds that show one.
        SessionFile file;
        // An id past 2^53 appears exactly in the key.
        file.id = 9007199254740993;
        QCOMPARE(ContentView::keyFor(ContentViewKind::pdf, &file), QStringLiteral("pdf:9007199254740993"));
        QCOMPARE(ContentView::keyFor(ContentViewKind::coursePreview, nullptr),
                 QStringLiteral("coursePreview"));
        // Two files without ids still get different keys.
        SessionFile a;
        SessionFile b;
        QVERIFY(ContentView::keyFor(ContentViewKind::link, &a) !=
                ContentView::keyFor(ContentViewKind::link, &b));
        // One online-class view serves every online-class file.
        SessionFile otherClass;
        otherClass.id = 12;
        QCOMPARE(ContentView::keyFor(ContentViewKind::onlineCourse, &file), QStringLiteral("onlineCourse"));
        QCOMPARE(ContentView::keyFor(ContentViewKind::onlineCourse, &otherClass),
                 ContentView::keyFor(ContentViewKind::onlineCourse, &file));
    }

    // Each row gives a width, whether it is a single-view size and the side panel's flex; the flex
    // steps down at 1000, 1100, 1200 and 1400, and single view ends at 850.
    void widthClasses_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("flex");
        // clang-format off
        QTest::newRow("600")  << 600.0  << true  << 750;
        QTest::newRow("849")  << 849.0  << true  << 750;
        QTest::newRow("850")  << 850.0  << false << 750;
        QTest::newRow("999")  << 999.0  << false << 750;
        QTest::newRow("1000") << 1000.0 << false << 700;
        QTest::newRow("1099") << 1099.0 << false << 700;
        QTest::newRow("1100") << 1100.0 << false << 600;
        QTest::newRow("1199") << 1199.0 << false << 600;
        QTest::newRow("1200") << 1200.0 << false << 550;
        QTest::newRow("1399") << 1399.0 << false << 550;
        QTest::newRow("1400") << 1400.0 << false << 480;
        QTest::newRow("2560") << 2560.0 << false << 480;
        // clang-format on
    }
    void widthClasses() {
        QFETCH(double, width);
        QFETCH(bool, single);
        QFETCH(int, flex);
        QCOMPARE(isSingleViewSize(width), single);
        QCOMPARE(isDoubleViewSize(width), !single);
        QCOMPARE(sidePanelFlex(width), flex);
        // The side panel takes flex out of flex plus 1425: at width 1000 with flex 700 that is
        // 1000 × 700 / 2125, about 329.4.
        QCOMPARE(sidePanelWidth(width), width * flex / (flex + 1425));
    }

    void sizes() {
        // A width that is not a number counts as a single-view size.
        QVERIFY(isSingleViewSize(std::nan("")));
        // The menu takes 85% of the given width: 300 gives 255 and 400 gives 340.
        QCOMPARE(menuWidth(300), 255.0);
        QCOMPARE(menuWidth(400), 340.0);
        // The exit dialog is 380 wide from 1280 up, 340 just below, and 300 at 700.
        QCOMPARE(CourseContentTexts::exitDialogWidth(1280), 380.0);
        QCOMPARE(CourseContentTexts::exitDialogWidth(1279), 340.0);
        QCOMPARE(CourseContentTexts::exitDialogWidth(700), 300.0);
    }

    // The blocking dialogs' texts that stand without the flavour; "می" and "نمایید" keep together.
    void blockingTexts() {
        QCOMPARE(CourseContentTexts::approveThanks(),
                 QStringLiteral("از اینگه صبوری می") + QChar(0x00A0) + QStringLiteral("نمایید سپاسگزاریم"));
        QCOMPARE(CourseContentTexts::approveAvailableSoon(),
                 QStringLiteral("تا ۲۴ ساعت آینده دوره در دسترس قرار خواهد گرفت"));
        QCOMPARE(CourseContentTexts::notPayedInstallmentText(),
                 QStringLiteral("با احترام دسترسی به دوره به دلیل عدم پرداخت قسط محدود شده است."));
        QCOMPARE(CourseContentTexts::backText(), QStringLiteral("بازگشت"));
        QCOMPARE(CourseContentTexts::paymentDetailsText(), QStringLiteral("جزئیات پرداخت"));
    }

    // Each row gives the two flags of an answer and the dialog a load must open.
    void blockingDialog_data() {
        QTest::addColumn<bool>("notPayed");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<BlockingDialog>("dialog");
        QTest::newRow("open") << false << false << BlockingDialog::none;
        QTest::newRow("unpaid") << true << false << BlockingDialog::notPayedInstallment;
        QTest::newRow("being updated") << false << true << BlockingDialog::approveNeededBefore;
        // When both flags are set, the unpaid installment dialog wins.
        QTest::newRow("both: unpaid only") << true << true << BlockingDialog::notPayedInstallment;
    }
    void blockingDialog() {
        QFETCH(bool, notPayed);
        QFETCH(bool, approve);
        QFETCH(BlockingDialog, dialog);
        CourseContentModel model;
        // emplace builds the nested data, output and course in place so each flag can be set.
        model.data.emplace().output.emplace().notPayedInstallment = notPayed;
        model.data->output->course.emplace().hasApprovedBefore = approve;
        QCOMPARE(blockingDialogFor(&model), dialog);
        // With no model, no dialog opens.
        QCOMPARE(blockingDialogFor(nullptr), BlockingDialog::none);
    }

    // Each row gives a kind and progress and the picture the file row shows.
    void fileIcon_data() {
        QTest::addColumn<std::optional<qint64>>("fileType");
        QTest::addColumn<std::optional<qint64>>("doneStatus");
        QTest::addColumn<QString>("picture");
        // clang-format off
        QTest::newRow("done pdf")          << O(1) << O(1) << "done_type_icon.png";
        QTest::newRow("done homework")     << O(5) << O(1) << "done_type_icon.png";
        QTest::newRow("in progress link")  << O(3) << O(2) << "inprogress_type_icon.png";
        QTest::newRow("pdf")               << O(1) << O(0) << "activity_pdf_icon.png";
        QTest::newRow("download")          << O(2) << none << "activity_download_file_icon.png";
        QTest::newRow("link")              << O(3) << O(0) << "activity_link_icon.png";
        QTest::newRow("online class")      << O(4) << O(0) << "activity_online_course_icon.png";
        QTest::newRow("homework")          << O(5) << O(0) << "activity_practice_icon.png";
        QTest::newRow("exam")              << O(6) << O(0) << "activity_exam_icon.png";
        QTest::newRow("video")             << O(0) << O(0) << "activity_video_icon.png";
        // No kind, or a kind without a picture of its own such as 7, falls back to the video
        // picture.
        QTest::newRow("no kind")           << none << none << "activity_video_icon.png";
        QTest::newRow("kind 7")            << O(7) << O(0) << "activity_video_icon.png";
        // An unknown progress value of 5 falls back to the kind's own picture.
        QTest::newRow("unknown progress")  << O(1) << O(5) << "activity_pdf_icon.png";
        // clang-format on
    }
    void fileIcon() {
        QFETCH(std::optional<qint64>, fileType);
        QFETCH(std::optional<qint64>, doneStatus);
        QFETCH(QString, picture);
        SessionFile file;
        file.fileType = fileType;
        file.doneStatus = doneStatus;
        QCOMPARE(sessionFileIcon(file), picture);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCourseContentRules)
#include "tst_course_content_rules.moc"
