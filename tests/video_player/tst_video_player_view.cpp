// The video view under a real window over a fake player and a fake clock: the failure text, the menus,
// the watermark's place, the control layer's presses wherever the video sits, double-tap seeking, the
// seek bar under the page's right-to-left mirroring, the display kept awake, the pause in the background
// and the teardown. Screenshots of the menus and the failure text.
#include "app_services/app_services.h"
#include "fake_course_content.h"
#include "fake_media_player.h"
#include "qml_warnings.h"
#include "video_view_window.h"

#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/screens/course_content/file_views/html_text.h"
#include "orvanta/screens/course_content/video_player/player_seek_bar_model.h"
#include "orvanta/screens/course_content/video_player/video_control_layer.h"
#include "orvanta/screens/course_content/video_player/video_player_scope.h"
#include "orvanta/screens/course_content/video_player/video_player_view_services.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/kit_style.h"

#include "fake_clock.h"
#include "qml_test_support.h"
#include "screenshot.h"
#include "test_window.h"

#include <QPointer>
#include <QQmlEngine>
#include <QtTest>

using namespace orvanta::models;
using namespace std::chrono_literals;
using orvanta::cubits::video_player::RandomSource;
using orvanta::cubits::video_player::VideoPlayerCubit;
using orvanta::screens::course_content::video_player::VideoControlLayer;
using orvanta::screens::course_content::video_player::VideoPlayerScope;
using orvanta::screens::course_content::video_player::VideoPlayerViewServices;
using testing_support::FakeClock;
using testing_support::FakeCourseContent;
using testing_support::FakeMediaPlayer;
using testing_support::VideoViewWindow;

namespace {

const QString kMedium = QStringLiteral("https://media.example/v/medium.mp4");
const QString kSmall = QStringLiteral("https://media.example/v/small.mp4");

SessionFile videoFile(std::optional<OnlineVideo> streams) {
    SessionFile file;
    file.id = 90;
    file.title = QStringLiteral("ویدیوی آموزشی: آشنایی با مجموعه‌ها");
    file.description = QStringLiteral(
        "<p>در این ویدیو با <b>مجموعه‌ها</b> آشنا می‌شوید.</p>");
    file.doneStatus = 2;
    file.onlineVideo = std::move(streams);
    return file;
}

OnlineVideo onlyMedium() {
    OnlineVideo streams;
    streams.medium = kMedium;
    return streams;
}

OnlineVideo mediumAndSmall() {
    OnlineVideo streams;
    streams.medium = kMedium;
    streams.small = kSmall;
    return streams;
}

// The view in a 1300 × 800 window, 400 px in from its left edge and 800 px wide: the video is 800 × 450.
class ViewFixture {
public:
    ViewFixture(QQmlEngine& engine, std::optional<OnlineVideo> streams, QSize windowSize = QSize(1300, 800),
                QRectF geometry = QRectF(400, 0, 800, 800))
        : window(engine, windowSize) {
        VideoPlayerViewServices services;
        services.clock = &clock;
        services.random = &random;
        services.learner = [] {
            PeopleInfo learner;
            learner.mobile = QStringLiteral("09121234567");
            return learner;
        };
        services.learnerSub = [] {
            return std::optional<QString>(QStringLiteral("learner-1"));
        };
        services.createPlayer = [this] {
            auto fake = std::make_unique<FakeMediaPlayer>();
            player = fake.get();
            return fake;
        };
        services.doubleTapInterval = 300ms;
        app_services::AppServices::instance().videoPlayerViews() = std::move(services);
        content.select(videoFile(std::move(streams)));
        shown = window.show(&content, geometry);
        if (shown) {
            scope = window.view()->findChild<VideoPlayerScope*>();
        }
    }
    ~ViewFixture() { app_services::AppServices::instance().videoPlayerViews() = {}; }

    [[nodiscard]] VideoControlLayer* layer() const { return scope ? scope->controls() : nullptr; }
    [[nodiscard]] QQuickItem* videoBox() const { return window.find(QStringLiteral("VideoBox")); }
    // A point of the video, as a fraction of its width and height.
    [[nodiscard]] QPoint inVideo(double x, double y) const {
        return videoBox()->mapToScene(QPointF(videoBox()->width() * x, videoBox()->height() * y)).toPoint();
    }

    // The stream has loaded and plays a video of `duration`, now at `position`; no call so far counts.
    void playAt(std::chrono::milliseconds duration, std::chrono::milliseconds position) {
        player->finishLoading();
        player->reportDuration(duration);
        player->reportPosition(position);
        player->calls.clear();
    }

    // Moves the pointer over the video, so the bars show, and presses one of the bottom band's buttons.
    bool pressBandButton(const QString& name) {
        window.moveMouse(inVideo(0.5, 0.3));
        window.moveMouse(inVideo(0.55, 0.3));
        if (!QTest::qWaitFor([&] { return window.find(name) != nullptr; })) {
            return false;
        }
        window.click(window.find(name));
        return true;
    }

    FakeClock clock;
    RandomSource random{7};
    FakeCourseContent content;
    FakeMediaPlayer* player = nullptr;
    VideoViewWindow window;
    bool shown = false;
    QPointer<VideoPlayerScope> scope;
};

QStringList rowLabels(const QList<QQuickItem*>& rows) {
    QStringList labels;
    for (QQuickItem* row : rows) {
        labels.append(row->property("label").toString());
    }
    return labels;
}

QStringList checkedLabels(const QList<QQuickItem*>& rows) {
    QStringList labels;
    for (QQuickItem* row : rows) {
        if (row->property("selected").toBool()) {
            labels.append(row->property("label").toString());
        }
    }
    return labels;
}

} // namespace

class TestVideoPlayerView : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;

private slots:
    void initTestCase() {
        // Fades end at once: what a test reads or grabs is where they settle.
        testing_support::turnAnimationsOff();
        app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
        m_engine = testing_support::createQmlEngine();
    }

    // Without a stream: the black box with the failure text, 40 px in from each side; no player stream.
    void failureText() {
        ViewFixture f(*m_engine, std::nullopt);
        QVERIFY(f.shown);
        QQuickItem* text = f.window.find(QStringLiteral("VideoFailureText"));
        QVERIFY(text && text->isVisible());
        QCOMPARE(
            text->property("text").toString(),
            QStringLiteral("محتوای مورد نظر شما در دسترس نیست. لطفاً برای رفع این مشکل، با تیم پشتیبانی در "
                           "ارتباط باشید."));
        QCOMPARE(text->width(), 800.0 - 80);
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 12);
        QVERIFY(!f.window.find(QStringLiteral("VideoOutput"))->isVisible());
        QVERIFY(f.player->opened.isEmpty());
        QCOMPARE(f.videoBox()->size(), QSizeF(800, 450));
        QCOMPARE(f.window.find(QStringLiteral("VideoTitle"))->property("text").toString(),
                 QStringLiteral("ویدیوی آموزشی: آشنایی با مجموعه‌ها"));
        QVERIFY(
            !testing_support::saveScreenshot(f.window.window(), QStringLiteral("video-failure")).isEmpty());
    }

    // Only "medium": one row, "720", checked. A choice of the open stream changes nothing and hides the
    // whole layer.
    void qualityMenuWithOnlyMedium() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.player->finishLoading();
        QVERIFY(f.pressBandButton(QStringLiteral("QualityOptionButton")));
        QVERIFY(f.layer()->qualityMenuShown());
        const QList<QQuickItem*> rows = f.window.findAll(QStringLiteral("VideoQualitySwitchItem"));
        QCOMPARE(rowLabels(rows), QStringList{"720"});
        QCOMPARE(checkedLabels(rows), QStringList{"720"});
        QQuickItem* box = f.window.find(QStringLiteral("QualityMenuPanel"))
                              ->findChild<QQuickItem*>(QStringLiteral("SettingMenuBox"));
        QCOMPARE(box->size(), QSizeF(180, 220));
        QCOMPARE(f.window.centreOf(box), f.inVideo(0.5, 0.5));
        QTRY_COMPARE(f.window.find(QStringLiteral("QualityMenuPanel"))->opacity(), 1.0);
        QVERIFY(!testing_support::saveScreenshot(f.window.window(), QStringLiteral("video-quality-menu"))
                     .isEmpty());

        f.window.click(rows.first());
        QCOMPARE(f.player->opened, QStringList{kMedium});
        QVERIFY(!f.layer()->controlsShown());
    }

    // Another quality reopens the stream; its row takes the check.
    void qualityChoice() {
        ViewFixture f(*m_engine, mediumAndSmall());
        QVERIFY(f.shown);
        f.player->finishLoading();
        f.layer()->onShowQuality();
        QList<QQuickItem*> rows = f.window.findAll(QStringLiteral("VideoQualitySwitchItem"));
        QCOMPARE(rowLabels(rows), (QStringList{"720", "480"}));
        f.window.click(rows.at(1));
        QCOMPARE(f.player->opened, (QStringList{kMedium, kSmall}));
        f.layer()->onShowQuality();
        rows = f.window.findAll(QStringLiteral("VideoQualitySwitchItem"));
        QCOMPARE(checkedLabels(rows), QStringList{"480"});
    }

    // After "سریع" the player runs at 1.5 and the check moves there.
    void speedMenu() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.player->finishLoading();
        QVERIFY(f.pressBandButton(QStringLiteral("SpeedOptionButton")));
        QList<QQuickItem*> rows = f.window.findAll(QStringLiteral("SpeedSwitchItem"));
        QCOMPARE(rowLabels(rows),
                 (QStringList{QStringLiteral("بسیار آهسته"), QStringLiteral("آهسته"), QStringLiteral("عادی"),
                              QStringLiteral("سریع"), QStringLiteral("بسیار سریع")}));
        QCOMPARE(checkedLabels(rows), QStringList{QStringLiteral("عادی")});
        // Rows share the box's inner height.
        QCOMPARE(rows.first()->height(), (220.0 - 32) / 5);
        QTRY_COMPARE(f.window.find(QStringLiteral("SpeedMenuPanel"))->opacity(), 1.0);
        QVERIFY(!testing_support::saveScreenshot(f.window.window(), QStringLiteral("video-speed-menu"))
                     .isEmpty());

        f.window.click(rows.at(3));
        QCOMPARE(f.player->rate(), 1.5);
        QVERIFY(!f.layer()->controlsShown());
        f.layer()->onShowSpeed();
        rows = f.window.findAll(QStringLiteral("SpeedSwitchItem"));
        QCOMPARE(checkedLabels(rows), QStringList{QStringLiteral("سریع")});
    }

    // The watermark's box is the state's geometry in the video's own size, turned by its angle.
    void watermarkFollowsTheState() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        QQuickItem* box = f.window.find(QStringLiteral("WaterMarkBox"));
        QVERIFY(box && !box->isVisible());
        f.player->finishLoading();
        f.player->reportDuration(60s);
        f.player->reportPosition(3s);
        VideoPlayerCubit* cubit = f.scope->cubit();
        const QRectF expected = cubit->state().waterMarkBox(800, 450);
        QVERIFY(expected.width() > 0);
        QVERIFY(box->isVisible());
        QCOMPARE(QRectF(box->position(), box->size()), expected);
        QCOMPARE(box->rotation(), cubit->state().rotateRadiusValue() * 360);
        QCOMPARE(f.window.find(QStringLiteral("WaterMarkText"))->property("text").toString(),
                 QStringLiteral("09121234567"));
        // The text fits the box: its scaled width or height meets the box's, neither exceeds it.
        QQuickItem* text = f.window.find(QStringLiteral("WaterMarkText"));
        const double w = text->width() * text->scale();
        const double h = text->height() * text->scale();
        QVERIFY(w <= box->width() + 0.5 && h <= box->height() + 0.5);
        QVERIFY(qAbs(w - box->width()) < 0.5 || qAbs(h - box->height()) < 0.5);
    }

    // The centre third is the video's own, wherever the video sits in the window: a press there shows
    // the bars at once; one on a side only once no second press follows.
    void pressesInTheVideo() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.player->finishLoading();
        // Taps of a finger, so no hovering pointer shows the bars.
        f.window.tap(f.inVideo(0.5, 0.4));
        QVERIFY(f.layer()->barsShown());
        f.clock.advance(3s + 300ms);
        QVERIFY(!f.layer()->mounted());
        QTRY_VERIFY(!f.window.find(QStringLiteral("VideoBottomBand")));

        f.window.tap(f.inVideo(0.1, 0.4));
        QVERIFY(!f.layer()->barsShown());
        f.clock.advance(300ms);
        QVERIFY(f.layer()->barsShown());
        QTRY_COMPARE(f.window.find(QStringLiteral("VideoControlStack"))->opacity(), 1.0);
        QVERIFY(!testing_support::saveScreenshot(f.window.window(), QStringLiteral("video-controls-fake"))
                     .isEmpty());
        // The tap area leaves out the 114 px strip at the bottom (and 16 px at the other edges).
        QQuickItem* tapArea = f.window.find(QStringLiteral("VideoTapArea"));
        QCOMPARE(QRectF(tapArea->mapToItem(f.videoBox(), QPointF()), tapArea->size()),
                 QRectF(16, 16, 800 - 32, 450 - 16 - 114));
    }

    // A double tap on the right third shows the forward indicator; its presses add 10 s each, and 400 ms
    // after the last the player seeks by the shown amount.
    void doubleTapSeeks() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.playAt(120s, 40s);
        const QPoint right = f.inVideo(0.85, 0.4);
        f.window.tap(right);
        f.clock.advance(100ms);
        f.window.tap(right);
        QQuickItem* indicator = f.window.find(QStringLiteral("SeekForwardIndicator"));
        QVERIFY(indicator && indicator->isVisible());
        QQuickItem* amount = f.window.find(QStringLiteral("SeekForwardIndicatorAmount"));
        QCOMPARE(amount->property("text").toString(), QStringLiteral("10 ثانیه"));
        QVERIFY(f.window.find(QStringLiteral("VideoPreviewBar")));
        f.window.tap(right);
        f.clock.advance(200ms);
        f.window.tap(right);
        QCOMPARE(amount->property("text").toString(), QStringLiteral("30 ثانیه"));
        QVERIFY(!testing_support::saveScreenshot(f.window.window(), QStringLiteral("video-seek-indicator"))
                     .isEmpty());
        f.clock.advance(400ms);
        QCOMPARE(f.player->calls, QStringList{"seek 70000"});
        f.clock.advance(200ms);
        QTRY_VERIFY(!f.window.find(QStringLiteral("SeekForwardIndicator"))->isVisible());
    }

    // The page is mirrored right to left; the seek bar still runs from the left edge, and a press a
    // quarter in from the left seeks to a quarter of the video.
    void seekBarUnderMirroring() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.player->finishLoading(30s);
        f.player->reportDuration(120s);
        f.player->reportPosition(60s);
        f.player->calls.clear();
        f.layer()->onMouseHover();
        QTRY_VERIFY(f.window.find(QStringLiteral("PlayerSeekBar")));
        QQuickItem* bar = f.window.find(QStringLiteral("PlayerSeekBar"));
        QQuickItem* played = f.window.find(QStringLiteral("PlayerSeekBarPlayed"));
        QQuickItem* buffered = f.window.find(QStringLiteral("PlayerSeekBarBuffered"));
        QCOMPARE(bar->width(), 800.0 - 16 - 8);
        QCOMPARE(played->mapToScene(QPointF()).x(), bar->mapToScene(QPointF()).x());
        QCOMPARE(played->width(), bar->width() / 2);
        QCOMPARE(buffered->width(), bar->width() / 4);
        const QPoint quarter = bar->mapToScene(QPointF(bar->width() / 4, bar->height() / 2)).toPoint();
        f.window.press(quarter);
        f.clock.advance(5s);
        QVERIFY(f.layer()->barsShown()); // held open while pressed
        f.window.release(quarter);
        QCOMPARE(f.player->calls.size(), 1);
        const qint64 target = f.player->calls.first().mid(5).toLongLong();
        QVERIFY2(qAbs(target - 30000) <= 200, qPrintable(f.player->calls.first()));
    }

    // The display is kept awake while the video plays; hiding the window pauses it, and it stays paused.
    void awakeWhilePlayingAndPausedInTheBackground() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        QVERIFY(!f.scope->displayKeptAwake());
        f.player->finishLoading();
        QVERIFY(f.player->playing());
        QVERIFY(f.scope->displayKeptAwake());
        f.window.window()->hide();
        QTRY_VERIFY(!f.player->playing());
        QVERIFY(!f.scope->displayKeptAwake());
        f.window.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.window()));
        QVERIFY(!f.player->playing());
    }

    void blockUnderTheVideo_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QMarginsF>("margins");
        QTest::newRow("small, 600") << 600 << QMarginsF(40, 16, 40, 16);
        QTest::newRow("medium, 1000") << 1000 << QMarginsF(68, 40, 68, 30);
        QTest::newRow("large, 1400") << 1400 << QMarginsF(100, 50, 50, 30);
    }

    // Under the video, inside the screen class's margins: the title, and right below it the description
    // drawn by the HTML view, with its size, colour and right-to-left block.
    void blockUnderTheVideo() {
        QFETCH(int, width);
        QFETCH(QMarginsF, margins);
        ViewFixture f(*m_engine, onlyMedium(), QSize(width, 900), QRectF(0, 0, width, 900));
        QVERIFY(f.shown);
        QQuickItem* details = f.window.find(QStringLiteral("VideoDetails"));
        QQuickItem* title = f.window.find(QStringLiteral("VideoTitle"));
        QQuickItem* description = f.window.find(QStringLiteral("VideoDescription"));
        QVERIFY(details && title && description);
        QCOMPARE(details->mapToItem(f.window.view(), QPointF()).y(), std::round(width * 9.0 / 16));
        const QRectF titleBox(title->mapToItem(details, QPointF()), title->size());
        const QRectF descriptionBox(description->mapToItem(details, QPointF()), description->size());
        QCOMPARE(titleBox.topLeft(), QPointF(margins.left(), margins.top()));
        QCOMPARE(titleBox.width(), width - margins.left() - margins.right());
        QCOMPARE(descriptionBox.topLeft(), titleBox.bottomLeft());
        QCOMPARE(descriptionBox.width(), titleBox.width());
        QCOMPARE(details->height(), descriptionBox.bottom() + margins.bottom());

        using orvanta::screens::course_content::file_views::HtmlText;
        QVERIFY2(QByteArray(description->metaObject()->className()).startsWith("HtmlWidget"),
                 description->metaObject()->className());
        QCOMPARE(description->property("text").toString(),
                 HtmlText::richText(*videoFile(onlyMedium()).description));
        QCOMPARE(description->property("font").value<QFont>().pointSizeF(), HtmlText::fontPointSize());
        QCOMPARE(description->property("font").value<QFont>().family(), QStringLiteral("iransans"));
        QCOMPARE(description->property("color").value<QColor>(), zentrel_widgets::KitStyle::textColor());
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 18);
        QVERIFY(
            !testing_support::saveScreenshot(f.window.window(), QStringLiteral("video-details-%1").arg(width))
                 .isEmpty());
    }

    // The lone preview bar of a double-tap seek, while the bars are hidden: a 56 px band 42 px above the
    // bottom, 16 px in from the left and 8 px from the right, that takes a press, a drag and a release as
    // the full seek bar does.
    void lonePreviewBar() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.playAt(120s, 40s);
        // The double tap straight on the layer: a finger's taps just before the drag would make the scene
        // take the drag's press for the second press of a double tap.
        for (int press = 0; press < 2; ++press) {
            f.layer()->tapAreaPressed(800 * 0.85, 200);
            f.layer()->tapAreaReleased();
            f.clock.advance(100ms);
        }
        QVERIFY(f.layer()->forwardMounted());
        QVERIFY(!f.layer()->mounted());
        QQuickItem* bar = f.window.find(QStringLiteral("VideoPreviewBar"));
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(QRectF(bar->mapToItem(f.videoBox(), QPointF()), bar->size()),
                 QRectF(16, 450 - 42 - 56, 800 - 16 - 8, 56));
        // Its press area takes input over the whole band (a finger's: a mouse moving there shows the bars
        // and the full bar in place of this one), and what it takes seeks as the full bar does.
        auto* area = bar->findChild<QQuickItem*>(QStringLiteral("PlayerSeekBarPressArea"));
        QVERIFY(area && area->isEnabled() && area->isVisible());
        QCOMPARE(area->size(), bar->size());
        auto* model = bar->property("model")
                          .value<orvanta::screens::course_content::video_player::PlayerSeekBarModel*>();
        QVERIFY(model);
        model->pointerDown(bar->width() * 0.1, bar->width());
        model->pointerMoved(bar->width() * 0.3, bar->width());
        model->pointerMoved(bar->width() * 0.5, bar->width());
        model->pointerUp();
        QCOMPARE(f.player->calls, QStringList{"seek 60000"});
    }

    // The 114 px strip at the bottom is outside the tap area: a press there while the bars are hidden
    // shows nothing, even once a second press could no longer come; the mouse moving there does.
    void pressInTheBottomStrip() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.player->finishLoading();
        for (const double x : {0.1, 0.5, 0.9}) {
            f.window.tap(f.inVideo(x, (450.0 - 60) / 450));
            f.clock.advance(1s);
            QVERIFY(!f.layer()->controlsShown());
        }
        f.window.moveMouse(f.inVideo(0.5, (450.0 - 60) / 450));
        f.window.moveMouse(f.inVideo(0.55, (450.0 - 60) / 450));
        QVERIFY(f.layer()->barsShown());
    }

    void mouseDoubleClickOnEachThird_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("indicator");
        QTest::newRow("left") << 0.15 << QStringLiteral("SeekBackwardIndicator");
        QTest::newRow("centre") << 0.5 << QString();
        QTest::newRow("right") << 0.85 << QStringLiteral("SeekForwardIndicator");
    }

    // A double click of the mouse seeks as a double tap does: back on the left third, on on the right,
    // nothing in the centre.
    void mouseDoubleClickOnEachThird() {
        QFETCH(double, x);
        QFETCH(QString, indicator);
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.playAt(120s, 40s);
        QTest::mouseDClick(f.window.window(), Qt::LeftButton, {}, f.inVideo(x, 0.4));
        QCOMPARE(f.layer()->backwardMounted(), indicator == u"SeekBackwardIndicator");
        QCOMPARE(f.layer()->forwardMounted(), indicator == u"SeekForwardIndicator");
        if (!indicator.isEmpty()) {
            QVERIFY(f.window.find(indicator)->isVisible());
        }
        f.clock.advance(400ms);
        const QStringList expected = indicator.isEmpty()                    ? QStringList()
                                     : indicator == u"SeekForwardIndicator" ? QStringList{"seek 50000"}
                                                                            : QStringList{"seek 30000"};
        QCOMPARE(f.player->calls, expected);
    }

    // Minimising the window pauses the video too, and it stays paused when the window comes back.
    void pausedWhenMinimised() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        f.player->finishLoading();
        QVERIFY(f.player->playing());
        f.window.window()->showMinimized();
        QTRY_VERIFY(!f.player->playing());
        f.window.window()->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.window()));
        QVERIFY(!f.player->playing());
    }

    // A refetch that re-selects the same file keeps the holder and the open stream.
    void refetchKeepsThePlayer() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        VideoPlayerCubit* cubit = f.scope->cubit();
        SessionFile refetched = videoFile(onlyMedium());
        refetched.doneStatus = 1;
        refetched.title = QStringLiteral("عنوان تازه");
        f.content.select(refetched);
        QCOMPARE(f.scope->cubit(), cubit);
        QCOMPARE(f.player->opened, QStringList{kMedium});
        QCOMPARE(f.window.find(QStringLiteral("VideoTitle"))->property("text").toString(),
                 QStringLiteral("عنوان تازه"));
    }

    // Removing the view closes its holder and disposes the player.
    void removingTheViewDisposesThePlayer() {
        ViewFixture f(*m_engine, onlyMedium());
        QVERIFY(f.shown);
        QPointer<VideoPlayerCubit> cubit = f.scope->cubit();
        const QPointer<FakeMediaPlayer> player = f.player;
        f.window.removeView();
        QVERIFY(cubit && cubit->isClosed());
        QVERIFY(player && player->disposed);
        QTRY_VERIFY(!cubit);
    }
};

LUMORA_QML_TEST_MAIN(TestVideoPlayerView)
#include "tst_video_player_view.moc"
