#pragma once

#include "orvanta/cubits/video_player/video_player_cubit.h"

#include "zentrel_network/clock.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace engine {
class ServiceRegistry;
}

namespace orvanta::screens::course_content::video_player {

// What the control layer shows: nothing but the watermark and the buffering indicator, the bars, or one
// of the two menus.
namespace setting_option {
Q_NAMESPACE
QML_NAMED_ELEMENT(SettingOptionLayerVisible)
enum class SettingOptionLayerVisible { gone, basic, speed, quality };
Q_ENUM_NS(SettingOptionLayerVisible)
} // namespace setting_option
using setting_option::SettingOptionLayerVisible;

// The video's own control layer: when the bars and menus show and hide, the presses and double taps
// of the video area, the double-tap seek indicators and the speed choice. The layer's drawing follows
// these properties; every timing runs on the clock.
//
// Taps: a press in the centre third of the layer shows the layer at once; a single press elsewhere shows
// it once no second press has followed within the double-click interval; two presses within it on the
// left or right third mount the backward or forward seek indicator instead.
class VideoControlLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The video view makes its control layer")
    Q_PROPERTY(orvanta::cubits::video_player::VideoPlayerCubit* cubit READ cubit CONSTANT)
    Q_PROPERTY(orvanta::cubits::video_player::VideoController* controller READ controller CONSTANT)
    Q_PROPERTY(orvanta::screens::course_content::video_player::SettingOptionLayerVisible
                   settingOptionLayerVisible READ settingOptionLayerVisible NOTIFY visibleChanged)
    // Not gone: the control stack fades in.
    Q_PROPERTY(bool controlsShown READ controlsShown NOTIFY visibleChanged)
    // Basic: the bottom band (and, while the player does not buffer, the play button) fade in.
    Q_PROPERTY(bool barsShown READ barsShown NOTIFY visibleChanged)
    Q_PROPERTY(bool centreButtonsShown READ centreButtonsShown NOTIFY centreButtonsShownChanged)
    Q_PROPERTY(bool speedMenuShown READ speedMenuShown NOTIFY visibleChanged)
    Q_PROPERTY(bool qualityMenuShown READ qualityMenuShown NOTIFY visibleChanged)
    // The bars exist from showing until the fade-out to gone has ended.
    Q_PROPERTY(bool mounted READ mounted NOTIFY mountedChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(bool backwardMounted READ backwardMounted NOTIFY indicatorsChanged)
    Q_PROPERTY(bool backwardHiding READ backwardHiding NOTIFY indicatorsChanged)
    Q_PROPERTY(QString backwardText READ backwardText NOTIFY indicatorsChanged)
    Q_PROPERTY(bool forwardMounted READ forwardMounted NOTIFY indicatorsChanged)
    Q_PROPERTY(bool forwardHiding READ forwardHiding NOTIFY indicatorsChanged)
    Q_PROPERTY(QString forwardText READ forwardText NOTIFY indicatorsChanged)
    // The last amount an indicator reported (backward amounts negative), for the preview bar.
    Q_PROPERTY(double previewAmount READ previewAmountMs NOTIFY previewAmountChanged)
    // The lone preview bar shows while an indicator is mounted and the bars are not.
    Q_PROPERTY(bool previewBarShown READ previewBarShown NOTIFY previewBarShownChanged)
    // The layer's width, which the thirds divide.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    // The speed menu's rows, each a speedSwitchItem, checked at the player's rate.
    Q_PROPERTY(QVariantList speedItems READ speedItemList NOTIFY speedItemsChanged)

public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kHideDelay{3000};
    static constexpr Duration kFade{300};
    static constexpr Duration kIndicatorSettle{400};
    static constexpr Duration kIndicatorRemoval{200};
    static constexpr Duration kSeekStep{10000};
    // The tap area: the layer inset by these, so the bottom band's strip takes no taps.
    static constexpr double kTapInsetLeft = 16;
    static constexpr double kTapInsetTop = 16;
    static constexpr double kTapInsetRight = 16;
    static constexpr double kTapInsetBottom = 114;

    // `services` (may be null) gives the brightness and volume services; `doubleTapInterval` is the longest
    // pause between the presses of a double tap.
    VideoControlLayer(cubits::video_player::VideoPlayerCubit* cubit, zentrel_network::Clock& clock,
                      const engine::ServiceRegistry* services, Duration doubleTapInterval,
                      QObject* parent = nullptr);
    ~VideoControlLayer() override;

    [[nodiscard]] cubits::video_player::VideoPlayerCubit* cubit() const { return m_cubit; }
    [[nodiscard]] cubits::video_player::VideoController* controller() const;
    [[nodiscard]] SettingOptionLayerVisible settingOptionLayerVisible() const { return m_visible; }
    [[nodiscard]] bool controlsShown() const { return m_visible != SettingOptionLayerVisible::gone; }
    [[nodiscard]] bool barsShown() const { return m_visible == SettingOptionLayerVisible::basic; }
    [[nodiscard]] bool centreButtonsShown() const { return barsShown() && !m_buffering; }
    [[nodiscard]] bool speedMenuShown() const { return m_visible == SettingOptionLayerVisible::speed; }
    [[nodiscard]] bool qualityMenuShown() const { return m_visible == SettingOptionLayerVisible::quality; }
    [[nodiscard]] bool mounted() const { return m_mounted; }
    [[nodiscard]] bool buffering() const { return m_buffering; }
    [[nodiscard]] bool backwardMounted() const { return m_backward.mounted; }
    [[nodiscard]] bool backwardHiding() const { return m_backward.hiding; }
    [[nodiscard]] QString backwardText() const;
    [[nodiscard]] bool forwardMounted() const { return m_forward.mounted; }
    [[nodiscard]] bool forwardHiding() const { return m_forward.hiding; }
    [[nodiscard]] QString forwardText() const;
    [[nodiscard]] Duration previewAmount() const { return m_previewAmount; }
    [[nodiscard]] double previewAmountMs() const { return double(m_previewAmount.count()); }
    [[nodiscard]] bool previewBarShown() const;
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] QVariantList speedItemList() const;
    // The shown amounts of the indicators.
    [[nodiscard]] Duration backwardAmount() const { return m_backward.amount; }
    [[nodiscard]] Duration forwardAmount() const { return m_forward.amount; }
    // What the brightness and volume services gave; drawn nowhere.
    [[nodiscard]] double screenBrightness() const { return m_screenBrightness; }
    [[nodiscard]] double systemVolume() const { return m_systemVolume; }

    // Pointer movement over the layer: shows the bars when nothing shows. A report at the place of the
    // last one is no movement (the scene repeats them while it redraws), and neither is the first.
    Q_INVOKABLE void onMouseHover(double x, double y);
    void onMouseHover();
    // (Re)starts the 3 s timer that hides the layer.
    Q_INVOKABLE void counterDownForHideOptions();
    Q_INVOKABLE void hideOptions();
    Q_INVOKABLE void onShowSpeed();
    Q_INVOKABLE void onShowQuality();
    // Sets the player's rate (a refusal is printed), then hides the layer.
    Q_INVOKABLE void onSpeedChange(double rate);
    // A press in the tap area, at (`layerX`, `layerY`) in the layer's own coordinates, and its end (a release
    // or a cancel; a second end changes nothing).
    Q_INVOKABLE void tapAreaPressed(double layerX, double layerY);
    Q_INVOKABLE void tapAreaReleased();
    // The seek bar holds the layer open while it is pressed.
    Q_INVOKABLE void seekBarPressed();
    Q_INVOKABLE void seekBarReleased();
    // A press on a mounted indicator adds a step to it.
    Q_INVOKABLE void indicatorPressed(bool forward);

    // Ends the subscriptions and the indicator timers; the hide timer may still run and change nothing.
    void dispose();

signals:
    void visibleChanged();
    void centreButtonsShownChanged();
    void mountedChanged();
    void bufferingChanged();
    void indicatorsChanged();
    void previewAmountChanged();
    void previewBarShownChanged();
    void widthChanged();
    void speedItemsChanged();

private:
    struct Indicator {
        bool mounted = false;
        bool hiding = false;
        Duration amount{0};
        std::optional<zentrel_network::Clock::Id> settle;
        std::optional<zentrel_network::Clock::Id> removal;
    };

    enum class Third { left, centre, right };
    [[nodiscard]] Third thirdOf(double x) const;
    void setVisible(SettingOptionLayerVisible visible);
    void setMounted(bool mounted);
    // Mounts the bars, shows `visible` and starts the hide timer.
    void show(SettingOptionLayerVisible visible);
    // The bars, when nothing shows; a shown layer stays as it is.
    void showBars();
    void mountIndicator(bool forward);
    void submitIndicator(bool forward);
    void cancel(std::optional<zentrel_network::Clock::Id>& timer);
    Indicator& indicator(bool forward) { return forward ? m_forward : m_backward; }
    void updateIndicators(const std::function<void()>& change);
    void startPlatformTasks();

    QPointer<cubits::video_player::VideoPlayerCubit> m_cubit;
    zentrel_network::Clock& m_clock;
    const engine::ServiceRegistry* m_services;
    Duration m_doubleTapInterval;
    SettingOptionLayerVisible m_visible = SettingOptionLayerVisible::gone;
    bool m_mounted = false;
    bool m_buffering = false;
    bool m_disposed = false;
    double m_width = 0;
    Indicator m_backward;
    Indicator m_forward;
    Duration m_previewAmount{0};
    std::optional<zentrel_network::Clock::Id> m_hideTimer;
    std::optional<zentrel_network::Clock::Id> m_fadeTimer;
    // The tap in progress: where its first press was, whether a second press came within the interval
    // (and where, within the tap area), and the timer that makes a lone tap a single tap.
    std::optional<double> m_firstPressX;
    bool m_pressActive = false;
    bool m_secondPress = false;
    std::optional<double> m_doubleTapOffset;
    std::optional<zentrel_network::Clock::Id> m_singleTapTimer;
    std::optional<QPointF> m_lastHover;
    bool m_waitingForSecondPress = false;
    double m_screenBrightness = 0;
    double m_systemVolume = 0;
};

} // namespace orvanta::screens::course_content::video_player
