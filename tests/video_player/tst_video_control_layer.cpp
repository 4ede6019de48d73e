// The video control layer's state machine on a fake clock over a fake player: showing and hiding, the
// thirds, double-tap seeking, the seek bar's hold on the layer, the menus, and the brightness task; the
// seek bar's fractions and gestures; the time texts.
#include "fake_course_content.h"
#include "fake_media_player.h"
#include "stdout_capture.h"

#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/video_player_cubit.h"
#include "orvanta/screens/course_content/video_player/player_seek_bar_model.h"
#include "orvanta/screens/course_content/video_player/player_time.h"
#include "orvanta/screens/course_content/video_player/speed_switch_item.h"
#include "orvanta/screens/course_content/video_player/video_control_layer.h"

#include "engine/service_registry.h"
#include "engine/services/brightness_service.h"
#include "engine/services/volume_service.h"

#include "fake_clock.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvanta::models;
using namespace std::chrono_literals;
using orvanta::cubits::video_player::RandomSource;
using orvanta::cubits::video_player::VideoPlayerCubit;
using orvanta::cubits::video_player::VideoPlayerDependencies;
using orvanta::screens::course_content::video_player::PlayerSeekBarModel;
using orvanta::screens::course_content::video_player::playerTimeText;
using orvanta::screens::course_content::video_player::SettingOptionLayerVisible;
using orvanta::screens::course_content::video_player::SpeedSwitchItem;
using orvanta::screens::course_content::video_player::VideoControlLayer;
using testing_support::FakeClock;
using testing_support::FakeCourseContent;
using testing_support::FakeMediaPlayer;

namespace {

constexpr double kWidth = 900; // thirds at 300 and 600
constexpr auto kDoubleTap = 300ms;

// Which platform service was read, in order.
QStringList platformReads;

class FakeBrightness final : public engine::BrightnessService {
public:
    using BrightnessService::BrightnessService;
    [[nodiscard]] bool isAvailable() const override { return true; }
    [[nodiscard]] std::optional<double> brightness() const override {
        platformReads.append(QStringLiteral("brightness"));
        return 0.7;
    }
    bool setBrightness(double) override { return true; }
    void reset() override { ++resets; }
    void report(double value) { emit brightnessChanged(value); }
    int resets = 0;
};

// A mixer that answers only later, as a sound server does: the first read gives nothing and starts it.
class FakeVolume final : public engine::VolumeService {
public:
    using VolumeService::VolumeService;
    [[nodiscard]] std::optional<double> volume() override {
        platformReads.append(QStringLiteral("volume"));
        return current;
    }
    void report(double value) {
        current = value;
        emit volumeChanged(value);
    }
    std::optional<double> current;
};

// A layer over a state holder of a fake player whose video is 200 s long and stands at 100 s.
class LayerFixture {
public:
    LayerFixture() {
        services.add<engine::BrightnessService>(&brightness);
        services.add<engine::VolumeService>(&volume);
        SessionFile file;
        file.id = 5;
        OnlineVideo streams;
        streams.medium = QStringLiteral("https://media.example/medium.mp4");
        file.onlineVideo = streams;
        content.select(file);
        VideoPlayerDependencies dependencies;
        dependencies.clock = &clock;
        dependencies.random = &random;
        dependencies.createPlayer = [this] {
            auto fake = std::make_unique<FakeMediaPlayer>();
            player = fake.get();
            return fake;
        };
        cubit = std::make_unique<VideoPlayerCubit>(PeopleInfo{}, &content, file, std::move(dependencies));
        player->finishLoading();
        player->reportDuration(200s);
        player->reportPosition(100s);
        player->calls.clear();
        layer = std::make_unique<VideoControlLayer>(cubit.get(), clock, &services, kDoubleTap);
        layer->setWidth(kWidth);
    }

    // A full tap at `x`, in the layer's coordinates.
    void tap(double x) {
        layer->tapAreaPressed(x, 100);
        layer->tapAreaReleased();
    }
    void doubleTap(double x) {
        tap(x);
        clock.advance(100ms);
        tap(x);
    }
    [[nodiscard]] QStringList seeks() const { return player->calls.filter(QStringLiteral("seek")); }

    FakeClock clock;
    RandomSource random{1};
    FakeBrightness brightness;
    FakeVolume volume;
    engine::ServiceRegistry services;
    FakeCourseContent content;
    FakeMediaPlayer* player = nullptr;
    std::unique_ptr<VideoPlayerCubit> cubit;
    std::unique_ptr<VideoControlLayer> layer;
};

QStringList speedLabels(const QVariantList& items, bool selectedOnly) {
    QStringList labels;
    for (const QVariant& item : items) {
        const auto row = item.value<SpeedSwitchItem>();
        if (!selectedOnly || row.selected) {
            labels.append(row.label);
        }
    }
    return labels;
}

} // namespace

class TestVideoControlLayer : public QObject {
    Q_OBJECT

private slots:
    // Hover shows the bars and they hide 3 s later; moving meanwhile does not hold them; they are
    // unmounted once the 300 ms fade-out has ended.
    void hoverShowsAndTheLayerHidesAfterThreeSeconds() {
        LayerFixture f;
        VideoControlLayer& layer = *f.layer;
        QCOMPARE(layer.settingOptionLayerVisible(), SettingOptionLayerVisible::gone);
        QVERIFY(!layer.mounted());
        layer.onMouseHover();
        QCOMPARE(layer.settingOptionLayerVisible(), SettingOptionLayerVisible::basic);
        QVERIFY(layer.mounted() && layer.barsShown() && layer.centreButtonsShown());
        f.clock.advance(2s);
        layer.onMouseHover();
        f.clock.advance(999ms);
        QVERIFY(layer.barsShown());
        f.clock.advance(1ms);
        QCOMPARE(layer.settingOptionLayerVisible(), SettingOptionLayerVisible::gone);
        QVERIFY(layer.mounted());
        f.clock.advance(299ms);
        QVERIFY(layer.mounted());
        f.clock.advance(1ms);
        QVERIFY(!layer.mounted());
        // The next movement shows it again.
        layer.onMouseHover();
        QVERIFY(layer.barsShown());
    }

    // The scene repeats the last hover while it redraws: a report at the same place is no movement, and
    // neither is the first (the layer appeared under a resting pointer), so a resting pointer lets the
    // layer stay hidden.
    void restingPointerIsNoMovement() {
        LayerFixture f;
        f.layer->onMouseHover(100, 80);
        QVERIFY(!f.layer->controlsShown());
        f.layer->onMouseHover(120, 80);
        QVERIFY(f.layer->barsShown());
        f.clock.advance(3s);
        f.layer->onMouseHover(120, 80);
        QVERIFY(!f.layer->controlsShown());
        f.layer->onMouseHover(130, 80);
        QVERIFY(f.layer->barsShown());
        // A press puts the pointer where it pressed: a hover reported there is no movement either.
        f.clock.advance(3s);
        f.layer->tapAreaPressed(700, 200);
        f.layer->tapAreaReleased();
        f.layer->onMouseHover(700, 200);
        f.clock.advance(kDoubleTap);
        QCOMPARE(f.layer->settingOptionLayerVisible(), SettingOptionLayerVisible::basic);
        f.clock.advance(3s);
        f.layer->onMouseHover(700, 200);
        QVERIFY(!f.layer->controlsShown());
    }

    // Shown again during the fade-out, the bars stay mounted.
    void showingDuringTheFadeKeepsTheBars() {
        LayerFixture f;
        f.layer->onMouseHover();
        f.layer->hideOptions();
        f.clock.advance(200ms);
        f.layer->onMouseHover();
        f.clock.advance(200ms);
        QVERIFY(f.layer->mounted());
        QVERIFY(f.layer->barsShown());
    }

    void pressInTheTapArea_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("centre") << 450.0 << true;
        QTest::newRow("centre, on the first line") << 300.0 << true;
        QTest::newRow("centre, on the second line") << 600.0 << true;
        QTest::newRow("left third") << 299.0 << false;
        QTest::newRow("right third") << 601.0 << false;
    }

    // A press in the centre third shows the layer at once; elsewhere a lone tap shows it once no second
    // press has come within the double-tap interval.
    void pressInTheTapArea() {
        QFETCH(double, x);
        QFETCH(bool, atOnce);
        LayerFixture f;
        f.tap(x);
        QCOMPARE(f.layer->barsShown(), atOnce);
        f.clock.advance(kDoubleTap);
        QVERIFY(f.layer->barsShown());
        // Shown, another press changes nothing: it still hides 3 s after it showed.
        const std::chrono::milliseconds shownAt = atOnce ? 0ms : kDoubleTap;
        f.clock.advance(2s); // now kDoubleTap + 2 s
        f.tap(450);
        f.clock.advance(shownAt + 3s - 1ms - (kDoubleTap + 2s));
        QVERIFY(f.layer->barsShown());
        f.clock.advance(1ms);
        QVERIFY(!f.layer->barsShown());
    }

    void doubleTap_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("mounted"); // "forward", "backward" or ""
        QTest::newRow("right third") << 800.0 << "forward";
        QTest::newRow("left third") << 100.0 << "backward";
        QTest::newRow("centre third") << 450.0 << "";
        // The side is judged by the offset within the tap area, 16 px in from the layer's left edge.
        QTest::newRow("just past two thirds of the layer") << 610.0 << "";
        QTest::newRow("past two thirds within the tap area") << 617.0 << "forward";
    }

    // A double tap on a side mounts that side's indicator with 10 s, whether the bars show or not; it
    // does not show the bars.
    void doubleTap() {
        QFETCH(double, x);
        QFETCH(QString, mounted);
        LayerFixture f;
        f.doubleTap(x);
        QCOMPARE(f.layer->forwardMounted(), mounted == "forward");
        QCOMPARE(f.layer->backwardMounted(), mounted == "backward");
        if (!mounted.isEmpty()) {
            QCOMPARE(mounted == "forward" ? f.layer->forwardText() : f.layer->backwardText(),
                     QStringLiteral("10 ثانیه"));
            QVERIFY(f.layer->previewBarShown());
        }
        // The second press's end may come twice (a cancel, then a release): the second changes nothing.
        f.layer->tapAreaReleased();
        f.clock.advance(kDoubleTap);
        QCOMPARE(f.layer->barsShown(), x >= 300 && x <= 600);
    }

    void doubleTapWhileTheBarsShow() {
        LayerFixture f;
        f.layer->onMouseHover();
        f.doubleTap(100);
        QVERIFY(f.layer->backwardMounted());
        // The bars are there, so the lone preview bar is not.
        QVERIFY(!f.layer->previewBarShown());
    }

    // Each press adds 10 s and reports the amount before it; 400 ms after the last press the player
    // seeks by the shown amount, and the indicator fades out and goes 200 ms later.
    void indicatorStepsThenSeeks() {
        LayerFixture f;
        VideoControlLayer& layer = *f.layer;
        f.doubleTap(800);
        QCOMPARE(layer.forwardText(), QStringLiteral("10 ثانیه"));
        f.clock.advance(399ms);
        layer.indicatorPressed(true);
        QCOMPARE(layer.forwardText(), QStringLiteral("20 ثانیه"));
        QCOMPARE(layer.previewAmount(), 10s);
        f.clock.advance(399ms);
        layer.indicatorPressed(true);
        QCOMPARE(layer.forwardText(), QStringLiteral("30 ثانیه"));
        QCOMPARE(layer.previewAmount(), 20s);
        f.clock.advance(399ms);
        QVERIFY(f.seeks().isEmpty());
        f.clock.advance(1ms);
        QCOMPARE(f.seeks(), QStringList{"seek 130000"});
        QVERIFY(layer.forwardMounted() && layer.forwardHiding());
        f.clock.advance(199ms);
        QVERIFY(layer.forwardMounted());
        f.clock.advance(1ms);
        QVERIFY(!layer.forwardMounted() && !layer.forwardHiding());
        // The preview amount stays as it was.
        QCOMPARE(layer.previewAmount(), 20s);

        f.doubleTap(100);
        layer.indicatorPressed(false);
        QCOMPARE(layer.previewAmount(), -10s);
    }

    void seekIsClamped_data() {
        QTest::addColumn<int>("positionS");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("seek");
        QTest::newRow("backward near the start") << 4 << 100.0 << "seek 0";
        QTest::newRow("forward near the end") << 195 << 800.0 << "seek 200000";
    }

    void seekIsClamped() {
        QFETCH(int, positionS);
        QFETCH(double, x);
        QFETCH(QString, seek);
        LayerFixture f;
        f.player->reportPosition(std::chrono::seconds(positionS));
        f.doubleTap(x);
        f.clock.advance(VideoControlLayer::kIndicatorSettle);
        QCOMPARE(f.seeks(), QStringList{seek});
    }

    // Pressing the seek bar holds the layer open; releasing it starts a new 3 s.
    void seekBarHoldsTheLayer() {
        LayerFixture f;
        f.layer->onMouseHover();
        f.clock.advance(2s);
        f.layer->seekBarPressed();
        f.clock.advance(10s);
        QVERIFY(f.layer->barsShown());
        f.layer->seekBarReleased();
        f.clock.advance(2999ms);
        QVERIFY(f.layer->barsShown());
        f.clock.advance(1ms);
        QVERIFY(!f.layer->controlsShown());
    }

    // A choice in a menu hides the whole layer, not back to the bars; a menu left alone closes after 3 s.
    void menus() {
        LayerFixture f;
        VideoControlLayer& layer = *f.layer;
        QCOMPARE(speedLabels(layer.speedItemList(), false),
                 (QStringList{QStringLiteral("بسیار آهسته"), QStringLiteral("آهسته"), QStringLiteral("عادی"),
                              QStringLiteral("سریع"), QStringLiteral("بسیار سریع")}));
        QCOMPARE(speedLabels(layer.speedItemList(), true), QStringList{QStringLiteral("عادی")});

        layer.onMouseHover();
        layer.onShowSpeed();
        QVERIFY(layer.speedMenuShown() && !layer.barsShown());
        QSignalSpy rows(&layer, &VideoControlLayer::speedItemsChanged);
        layer.onSpeedChange(1.5);
        QCOMPARE(f.player->rate(), 1.5);
        QCOMPARE(layer.settingOptionLayerVisible(), SettingOptionLayerVisible::gone);
        QVERIFY(rows.count() >= 1);
        QCOMPARE(speedLabels(layer.speedItemList(), true), QStringList{QStringLiteral("سریع")});

        layer.onShowQuality();
        QVERIFY(layer.qualityMenuShown() && layer.mounted());
        f.clock.advance(2999ms);
        QVERIFY(layer.qualityMenuShown());
        f.clock.advance(1ms);
        QCOMPARE(layer.settingOptionLayerVisible(), SettingOptionLayerVisible::gone);
    }

    // A rate the player refuses is printed; the menu closes all the same.
    void refusedRate() {
        LayerFixture f;
        f.player->refuseRates = true;
        f.layer->onShowSpeed();
        StdoutCapture out;
        f.layer->onSpeedChange(2.0);
        QVERIFY(out.text().contains("speed 2 could not be set"));
        QVERIFY(!f.layer->controlsShown());
        QCOMPARE(f.player->rate(), 1.0);
    }

    // The buffering flag follows the player; the play button hides while it buffers.
    void bufferingFlag() {
        LayerFixture f;
        f.layer->onMouseHover();
        QVERIFY(!f.layer->buffering() && f.layer->centreButtonsShown());
        f.player->reportBuffering(true);
        QVERIFY(f.layer->buffering());
        QVERIFY(!f.layer->centreButtonsShown());
        QVERIFY(f.layer->barsShown());
    }

    // The brightness is read by a queued task and given back when the layer goes; after disposal the
    // hide timer and the indicator timers change nothing.
    void brightnessAndDisposal() {
        LayerFixture f;
        QCOMPARE(f.layer->screenBrightness(), 0.0);
        f.clock.advance(0ms);
        QCOMPARE(f.layer->screenBrightness(), 0.7);

        f.layer->onMouseHover();
        f.doubleTap(800);
        f.layer->dispose();
        f.clock.advance(5s);
        QVERIFY(f.layer->barsShown());
        QVERIFY(f.seeks().isEmpty());
        QCOMPARE(f.brightness.resets, 1);
        f.layer.reset();
        QCOMPARE(f.brightness.resets, 1);
    }

    // Right after the layer is made two tasks are queued, the volume first; each reads its value and then
    // follows the service's change reports (a mixer that answers late reports its first value so). Once
    // the layer has gone, reports change nothing.
    void brightnessAndVolumeFollowTheirServices() {
        platformReads.clear();
        LayerFixture f;
        QVERIFY(platformReads.isEmpty());
        f.clock.advance(0ms);
        QCOMPARE(platformReads, (QStringList{"volume", "brightness"}));
        QCOMPARE(f.layer->systemVolume(), 0.0);
        QCOMPARE(f.layer->screenBrightness(), 0.7);
        f.volume.report(0.35);
        f.brightness.report(0.2);
        QCOMPARE(f.layer->systemVolume(), 0.35);
        QCOMPARE(f.layer->screenBrightness(), 0.2);
        f.volume.report(0.6);
        QCOMPARE(f.layer->systemVolume(), 0.6);

        f.layer->dispose();
        f.volume.report(0.1);
        f.brightness.report(0.9);
        QCOMPARE(f.layer->systemVolume(), 0.6);
        QCOMPARE(f.layer->screenBrightness(), 0.2);
        f.layer.reset();
        f.volume.report(0.15);
        f.brightness.report(0.95);
    }

    // A layer gone before its tasks ran reads nothing; without the services the tasks end quietly.
    void platformTasksWithoutTheLayerOrTheServices() {
        platformReads.clear();
        {
            LayerFixture f;
            f.layer.reset();
            f.clock.advance(0ms);
            QVERIFY(platformReads.isEmpty());
        }
        LayerFixture f;
        VideoControlLayer bare(f.cubit.get(), f.clock, nullptr, kDoubleTap);
        f.clock.advance(0ms);
        QCOMPARE(bare.systemVolume(), 0.0);
        QCOMPARE(bare.screenBrightness(), 0.0);
    }

    void timeText_data() {
        QTest::addColumn<qint64>("timeS");
        QTest::addColumn<qint64>("referenceS");
        QTest::addColumn<QString>("text");
        QTest::newRow("the end of 59 minutes") << qint64(59 * 60) << qint64(59 * 60) << "59:00";
        QTest::newRow("5 minutes into 2 hours") << qint64(5 * 60) << qint64(2 * 3600) << "00:05:00";
        QTest::newRow("exactly 1 hour: minutes and seconds") << qint64(3600) << qint64(3600) << "60:00";
        QTest::newRow("just over 1 hour") << qint64(3601) << qint64(3601) << "01:00:01";
        QTest::newRow("exactly 1 day") << qint64(86400) << qint64(86400) << "24:00:00";
        QTest::newRow("over a day") << qint64(93784) << qint64(2 * 86400) << "001:02:03:04";
        QTest::newRow("nothing yet") << qint64(0) << qint64(0) << "00:00";
    }

    void timeText() {
        QFETCH(qint64, timeS);
        QFETCH(qint64, referenceS);
        QFETCH(QString, text);
        QCOMPARE(playerTimeText(std::chrono::seconds(timeS) + 999ms, std::chrono::seconds(referenceS)), text);
    }

    void positionText() {
        QCOMPARE(
            orvanta::screens::course_content::video_player::PlayerTime::positionText(5 * 60'000, 7'200'000),
            QStringLiteral("00:05:00 / 02:00:00"));
    }

    // Fractions from whole milliseconds, limited to the bar; a press without a drag seeks to the pressed
    // point, a release at the far right to the duration.
    void seekBar() {
        LayerFixture f;
        PlayerSeekBarModel bar;
        QSignalSpy started(&bar, &PlayerSeekBarModel::seekStarted);
        QSignalSpy ended(&bar, &PlayerSeekBarModel::seekEnded);
        bar.setPlayer(f.player);
        QCOMPARE(bar.playedFraction(), 0.5);
        QCOMPARE(bar.bufferedFraction(), 4.0 / 200);
        f.player->reportBuffer(300s);
        QCOMPARE(bar.bufferedFraction(), 1.0);

        bar.pointerDown(250, 1000);
        QCOMPARE(started.count(), 1);
        QCOMPARE(bar.playedFraction(), 0.25);
        f.player->reportPosition(120s); // not taken while dragging
        QCOMPARE(bar.playedFraction(), 0.25);
        bar.pointerUp();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(f.seeks(), QStringList{"seek 50000"});

        bar.pointerDown(10, 1000);
        bar.pointerMoved(1400, 1000);
        QCOMPARE(bar.playedFraction(), 1.0);
        bar.pointerUp();
        QCOMPARE(f.seeks().last(), QStringLiteral("seek 200000"));

        f.player->reportCompleted(true);
        QCOMPARE(bar.shownPosition(), 0ms);
        f.player->reportDuration(0ms);
        QCOMPARE(bar.playedFraction(), 0.0);
        QCOMPARE(bar.bufferedFraction(), 0.0);
    }

    // A preview bar shows the position plus the amount and follows nothing else.
    void previewBar() {
        LayerFixture f;
        PlayerSeekBarModel bar;
        bar.setPreview(true);
        bar.setPlayer(f.player);
        bar.setPreviewAmount(20'000);
        QCOMPARE(bar.shownPosition(), 120s);
        f.player->reportPosition(150s);
        QCOMPARE(bar.shownPosition(), 120s);
        bar.setPreviewAmount(-10'000);
        QCOMPARE(bar.shownPosition(), 140s);
    }
};

QTEST_GUILESS_MAIN(TestVideoControlLayer)
#include "tst_video_control_layer.moc"
