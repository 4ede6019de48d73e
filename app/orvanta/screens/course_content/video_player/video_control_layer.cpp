/*
 * Runs the video's control layer as a state machine driven by calls from QML and by timers on the
 * injected clock. Showing goes through show, which mounts the bars, sets the visible state and
 * restarts the hide timer; once the state is gone, setVisible arms the fade timer that unmounts
 * the bars. tapAreaPressed and tapAreaReleased tell a single tap from a double tap through
 * m_singleTapTimer. A double tap on a side third mounts an indicator; its settle timer submits the
 * amount as a seek, and its removal timer then unmounts it. dispose cuts the connections and
 * cancels the timers, and the entry points that check m_disposed then do nothing.
 */
#include "orvanta/screens/course_content/video_player/video_control_layer.h"

#include "orvanta/screens/course_content/video_player/speed_switch_item.h"
#include "orvanta/utils/diagnostics.h"

#include "engine/service_registry.h"
#include "engine/services/brightness_service.h"
#include "engine/services/volume_service.h"

#include <algorithm>

namespace orvanta::screens::course_content::video_player {

using cubits::video_player::MediaPlayer;
using cubits::video_player::VideoController;
using cubits::video_player::VideoPlayerCubit;

namespace {

// The speed menu's rows, top to bottom.
struct SpeedRow {
    const char16_t* label;
    double rate;
};
const SpeedRow kSpeedRows[] = {
    {u"بسیار آهسته", 0.5}, {u"آهسته", 0.75}, {u"عادی", 1.0}, {u"سریع", 1.5}, {u"بسیار سریع", 2.0},
};

// Whole seconds only, followed by the unit text: 10000 ms gives 10.
QString amountText(std::chrono::milliseconds amount) {
    return QString::number(std::chrono::duration_cast<std::chrono::seconds>(amount).count()) +
           QStringLiteral(" ثانیه");
}

} // namespace

VideoControlLayer::VideoControlLayer(VideoPlayerCubit* cubit, zentrel_network::Clock& clock,
                                     const engine::ServiceRegistry* services, Duration doubleTapInterval,
                                     QObject* parent)
    : QObject(parent)
    , m_cubit(cubit)
    , m_clock(clock)
    , m_services(services)
    , m_doubleTapInterval(doubleTapInterval) {
    // Without a cubit nothing is followed, and buffering stays false.
    if (MediaPlayer* player = m_cubit ? &m_cubit->player() : nullptr) {
        m_buffering = player->buffering();
        connect(player, &MediaPlayer::bufferingChanged, this, [this](bool buffering) {
            if (m_buffering != buffering) {
                // centreButtonsShown depends on buffering, so its value before the change is kept,
                // and its signal is emitted only when it flips.
                const bool centre = centreButtonsShown();
                m_buffering = buffering;
                emit bufferingChanged();
                if (centre != centreButtonsShown()) {
                    emit centreButtonsShownChanged();
                }
            }
        });
        connect(player, &MediaPlayer::rateChanged, this, &VideoControlLayer::speedItemsChanged);
    }
    startPlatformTasks();
}

VideoControlLayer::~VideoControlLayer() {
    dispose();
}

VideoController* VideoControlLayer::controller() const {
    return m_cubit ? m_cubit->videoController() : nullptr;
}

void VideoControlLayer::startPlatformTasks() {
    // Two queued tasks, the volume first: each reads its value and then follows the service's change
    // reports. A service that is missing or does not answer ends its task without a word; a report that
    // comes after the layer went (or was disposed) is dropped.
    m_clock.schedule(Duration{0}, this, [this] {
        engine::VolumeService* volume = m_services ? m_services->get<engine::VolumeService>() : nullptr;
        if (!volume || m_disposed) {
            return;
        }
        connect(volume, &engine::VolumeService::volumeChanged, this, [this](double value) {
            if (!m_disposed) {
                m_systemVolume = value;
            }
        });
        // The stored value is overwritten only when the service gives one; otherwise the earlier
        // value (0 at first) stays.
        m_systemVolume = volume->volume().value_or(m_systemVolume);
    });
    m_clock.schedule(Duration{0}, this, [this] {
        engine::BrightnessService* brightness =
            m_services ? m_services->get<engine::BrightnessService>() : nullptr;
        if (!brightness || m_disposed) {
            return;
        }
        connect(brightness, &engine::BrightnessService::brightnessChanged, this, [this](double value) {
            if (!m_disposed) {
                m_screenBrightness = value;
            }
        });
        m_screenBrightness = brightness->brightness().value_or(m_screenBrightness);
    });
}

void VideoControlLayer::dispose() {
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    if (m_cubit) {
        // Only the connections from the player to this layer are cut.
        disconnect(&m_cubit->player(), nullptr, this, nullptr);
    }
    if (m_services) {
        if (auto* volume = m_services->get<engine::VolumeService>()) {
            disconnect(volume, nullptr, this, nullptr);
        }
        if (auto* brightness = m_services->get<engine::BrightnessService>()) {
            disconnect(brightness, nullptr, this, nullptr);
        }
    }
    // The screen's own brightness back, once the layer is gone; a failure changes nothing.
    if (engine::BrightnessService* brightness =
            m_services ? m_services->get<engine::BrightnessService>() : nullptr) {
        m_clock.schedule(Duration{0}, brightness, [brightness] { brightness->reset(); });
    }
    cancel(m_backward.settle);
    cancel(m_backward.removal);
    cancel(m_forward.settle);
    cancel(m_forward.removal);
    cancel(m_singleTapTimer);
    cancel(m_fadeTimer);
}

// Cancels a pending timer and empties its slot, so cancelling the same slot again does nothing.
void VideoControlLayer::cancel(std::optional<zentrel_network::Clock::Id>& timer) {
    if (timer) {
        m_clock.cancel(*timer);
        timer.reset();
    }
}

VideoControlLayer::Third VideoControlLayer::thirdOf(double x) const {
    // Bounds belong to the centre third.
    if (x < m_width / 3) {
        return Third::left;
    }
    // Example: with width 600, x 150 is left, x 200 and x 400 are centre, and x 450 is right. A
    // width of 0 makes every positive x right and every negative x left.
    if (x > 2 * m_width / 3) {
        return Third::right;
    }
    return Third::centre;
}

void VideoControlLayer::setWidth(double width) {
    if (m_width != width) {
        m_width = width;
        emit widthChanged();
    }
}

void VideoControlLayer::setVisible(SettingOptionLayerVisible visible) {
    if (m_visible == visible) {
        return;
    }
    const bool centre = centreButtonsShown();
    m_visible = visible;
    // Every change cancels a pending fade, so an unmount scheduled by an earlier gone cannot fire
    // after the layer has shown again.
    cancel(m_fadeTimer);
    if (visible == SettingOptionLayerVisible::gone) {
        // The bars go once the fade-out has ended, unless the layer showed again meanwhile.
        m_fadeTimer = m_clock.schedule(kFade, this, [this] {
            m_fadeTimer.reset();
            if (m_visible == SettingOptionLayerVisible::gone) {
                setMounted(false);
            }
        });
    }
    emit visibleChanged();
    if (centre != centreButtonsShown()) {
        emit centreButtonsShownChanged();
    }
}

void VideoControlLayer::setMounted(bool mounted) {
    if (m_mounted == mounted) {
        return;
    }
    // previewBarShown reads m_mounted, so its value is taken before the change.
    const bool preview = previewBarShown();
    m_mounted = mounted;
    emit mountedChanged();
    if (preview != previewBarShown()) {
        emit previewBarShownChanged();
    }
}

bool VideoControlLayer::previewBarShown() const {
    return !m_mounted && (m_backward.mounted || m_forward.mounted);
}

void VideoControlLayer::onMouseHover(double x, double y) {
    // The first report only tells where a pointer rests (the layer appeared under it); each later one at
    // another place is a movement.
    const QPointF at(x, y);
    // A move of one pixel or less, as a Manhattan distance, counts as no movement.
    const bool moved = m_lastHover && (*m_lastHover - at).manhattanLength() > 1;
    m_lastHover = at;
    if (moved) {
        onMouseHover();
    }
}

void VideoControlLayer::onMouseHover() {
    // Moving over a shown layer does not keep it open: it hides 3 s after it showed.
    showBars();
}

void VideoControlLayer::show(SettingOptionLayerVisible visible) {
    if (m_disposed) {
        return;
    }
    // Mounted first, then the visible state, then the hide timer is restarted, so any show, menus
    // included, hides after kHideDelay unless something restarts or cancels the timer.
    setMounted(true);
    setVisible(visible);
    counterDownForHideOptions();
}

void VideoControlLayer::showBars() {
    // Only from gone: an open menu or shown bars stay as they are.
    if (m_visible == SettingOptionLayerVisible::gone) {
        show(SettingOptionLayerVisible::basic);
    }
}

void VideoControlLayer::counterDownForHideOptions() {
    cancel(m_hideTimer);
    // Example: shown at 0 s and the timer restarted at 2 s, the layer hides at 5 s.
    m_hideTimer = m_clock.schedule(kHideDelay, this, [this] {
        m_hideTimer.reset();
        hideOptions();
    });
}

void VideoControlLayer::hideOptions() {
    if (!m_disposed) {
        setVisible(SettingOptionLayerVisible::gone);
    }
}

void VideoControlLayer::onShowSpeed() {
    show(SettingOptionLayerVisible::speed);
}

void VideoControlLayer::onShowQuality() {
    show(SettingOptionLayerVisible::quality);
}

void VideoControlLayer::onSpeedChange(double rate) {
    if (m_disposed) {
        return;
    }
    if (m_cubit && !m_cubit->player().setRate(rate)) {
        utils::printDiagnostic(QStringLiteral("video player: the speed %1 could not be set").arg(rate));
    }
    // The layer hides even when the rate was refused.
    hideOptions();
}

void VideoControlLayer::tapAreaPressed(double layerX, double layerY) {
    if (m_disposed) {
        return;
    }
    // The pointer is where it pressed: a hover reported there later is no movement. (A finger's tap
    // leaves the scene's pointer at the tapped place, and the scene reports a hover there.)
    m_lastHover = QPointF(layerX, layerY);
    // Lets tapAreaReleased pair exactly one end with this press.
    m_pressActive = true;
    // Measured on the layer itself, so the centre is the video's centre wherever the video sits.
    if (thirdOf(layerX) == Third::centre) {
        showBars();
    }
    if (m_waitingForSecondPress) {
        // The down of a double tap: its offset within the tap area decides the side.
        cancel(m_singleTapTimer);
        m_waitingForSecondPress = false;
        m_secondPress = true;
        // The offset is taken from the tap area's left edge, but thirdOf divides the whole layer's
        // width. Example: on a layer 600 wide, a second press at layerX 210 has offset 194, which
        // falls in the left third.
        m_doubleTapOffset = layerX - kTapInsetLeft;
        return;
    }
    // A first press only records its x; what it does is decided after release, once the double-tap
    // wait ends.
    m_firstPressX = layerX;
    m_secondPress = false;
}

void VideoControlLayer::tapAreaReleased() {
    // One end per press, whether it came as a release or a cancel.
    if (m_disposed || !std::exchange(m_pressActive, false)) {
        return;
    }
    if (m_secondPress) {
        m_secondPress = false;
        m_firstPressX.reset();
        const std::optional<double> offset = std::exchange(m_doubleTapOffset, std::nullopt);
        if (!offset) {
            return;
        }
        switch (thirdOf(*offset)) {
        case Third::right:
            mountIndicator(true);
            break;
        case Third::left:
            mountIndicator(false);
            break;
        case Third::centre:
            break;
        }
        return;
    }
    // A release with no recorded first press starts no wait.
    if (!m_firstPressX) {
        return;
    }
    // A lone tap is a single tap once no second press follows in time.
    m_waitingForSecondPress = true;
    cancel(m_singleTapTimer);
    m_singleTapTimer = m_clock.schedule(m_doubleTapInterval, this, [this] {
        m_singleTapTimer.reset();
        m_waitingForSecondPress = false;
        const std::optional<double> pressed = std::exchange(m_firstPressX, std::nullopt);
        // A centre press already showed the bars when it went down, so here only side presses show
        // them, after the interval.
        if (pressed && thirdOf(*pressed) != Third::centre) {
            showBars();
        }
    });
}

void VideoControlLayer::seekBarPressed() {
    // Cancelling the hide timer holds the layer open; seekBarReleased starts the full delay again.
    cancel(m_hideTimer);
}

void VideoControlLayer::seekBarReleased() {
    if (!m_disposed) {
        counterDownForHideOptions();
    }
}

// Every indicator change goes through here, so indicatorsChanged always follows it and
// previewBarShownChanged follows only when that property flipped.
void VideoControlLayer::updateIndicators(const std::function<void()>& change) {
    const bool preview = previewBarShown();
    change();
    emit indicatorsChanged();
    if (preview != previewBarShown()) {
        emit previewBarShownChanged();
    }
}

void VideoControlLayer::mountIndicator(bool forward) {
    Indicator& shown = indicator(forward);
    // A shown indicator ignores another double tap. One that is hiding is taken back: its removal
    // is cancelled and its amount starts again at one step.
    if (shown.mounted && !shown.hiding) {
        return;
    }
    cancel(shown.removal);
    updateIndicators([&] {
        shown.mounted = true;
        shown.hiding = false;
        shown.amount = kSeekStep;
    });
    cancel(shown.settle);
    // Unless a press on the indicator follows within kIndicatorSettle, its amount is submitted.
    shown.settle = m_clock.schedule(kIndicatorSettle, this, [this, forward] {
        indicator(forward).settle.reset();
        submitIndicator(forward);
    });
}

void VideoControlLayer::indicatorPressed(bool forward) {
    Indicator& pressed = indicator(forward);
    if (m_disposed || !pressed.mounted || pressed.hiding) {
        return;
    }
    cancel(pressed.settle);
    // Each press pushes the settle deadline back, so a run of presses submits once, after the
    // last.
    pressed.settle = m_clock.schedule(kIndicatorSettle, this, [this, forward] {
        indicator(forward).settle.reset();
        submitIndicator(forward);
    });
    // The amount before this press's step is what the preview shows.
    const Duration reported = forward ? pressed.amount : -pressed.amount;
    if (m_previewAmount != reported) {
        m_previewAmount = reported;
        emit previewAmountChanged();
    }
    updateIndicators([&] { pressed.amount += kSeekStep; });
}

void VideoControlLayer::submitIndicator(bool forward) {
    Indicator& submitted = indicator(forward);
    const Duration amount = submitted.amount;
    // The indicator stays mounted but hiding for kIndicatorRemoval. A remount meanwhile cancels
    // this removal and clears hiding, and the check below skips the unmount if hiding was cleared.
    updateIndicators([&] { submitted.hiding = true; });
    cancel(submitted.removal);
    submitted.removal = m_clock.schedule(kIndicatorRemoval, this, [this, forward] {
        Indicator& removed = indicator(forward);
        removed.removal.reset();
        if (removed.hiding) {
            updateIndicators([&] {
                removed.mounted = false;
                removed.hiding = false;
            });
        }
    });
    if (!m_cubit) {
        return;
    }
    MediaPlayer& player = m_cubit->player();
    // Example: at 5000 ms, a backward amount of 20000 ms targets -15000 ms, which is clamped to 0.
    // A negative duration makes the upper bound 0 as well.
    const Duration target = forward ? player.position() + amount : player.position() - amount;
    m_cubit->videoController()->seekTo(
        double(std::clamp(target, Duration{0}, std::max(Duration{0}, player.duration())).count()));
}

QString VideoControlLayer::backwardText() const {
    return amountText(m_backward.amount);
}

QString VideoControlLayer::forwardText() const {
    return amountText(m_forward.amount);
}

QVariantList VideoControlLayer::speedItemList() const {
    // With no cubit the row at rate 1.0 is selected. Rates are compared exactly, so a rate
    // matching no row selects none.
    const double rate = m_cubit ? m_cubit->player().rate() : 1.0;
    QVariantList items;
    for (const SpeedRow& row : kSpeedRows) {
        items.append(
            QVariant::fromValue(SpeedSwitchItem{QString::fromUtf16(row.label), row.rate, rate == row.rate}));
    }
    return items;
}

} // namespace orvanta::screens::course_content::video_player
