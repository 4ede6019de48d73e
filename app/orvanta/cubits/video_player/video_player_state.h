#pragma once

#include "orvanta/cubits/video_player/video_controller.h"
#include "orvanta/cubits/video_player/video_quality_switch_item.h"
#include "orvanta/models/course_content_model.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvanta::cubits::video_player {

// Where, how large, how tilted and in which text and colour the watermark is drawn.
struct WaterMark {
    double rotateRadius = 0;      // turns (1.0 = 360°)
    double percentSizeWidth = 0;  // of the video area's width
    double percentSizeHeight = 0; // of the video area's height
    double percentPositionX = 0;  // of the free width (area width minus box width)
    double percentPositionY = 0;  // of the free height
    QString text;
    QRgb textColor = 0; // ARGB
};

// The state of VideoPlayerCubit. An absent watermark fraction or angle reads as 0 and an absent text as
// the empty text, so nothing of the watermark shows before its first move.
struct VideoPlayerState {
    Q_GADGET
    QML_VALUE_TYPE(videoPlayerState)
    Q_PROPERTY(orvanta::cubits::video_player::VideoController* videoController READ controller CONSTANT)
    Q_PROPERTY(QString selectedVideoUrl READ selectedVideoUrlText CONSTANT)
    Q_PROPERTY(bool isShowVideoQualityPanel MEMBER isShowVideoQualityPanel CONSTANT)
    Q_PROPERTY(bool isFailure MEMBER isFailure CONSTANT)
    Q_PROPERTY(double rotateRadius READ rotateRadiusValue CONSTANT)
    Q_PROPERTY(double percentSizeWidth READ percentSizeWidthValue CONSTANT)
    Q_PROPERTY(double percentSizeHeight READ percentSizeHeightValue CONSTANT)
    Q_PROPERTY(double percentPositionX READ percentPositionXValue CONSTANT)
    Q_PROPERTY(double percentPositionY READ percentPositionYValue CONSTANT)
    Q_PROPERTY(QString waterMarkText READ waterMarkTextValue CONSTANT)
    Q_PROPERTY(QColor waterMarkTextColor READ waterMarkTextColorValue CONSTANT)
    // The quality menu's rows, in the menu's order, each a videoQualitySwitchItem: the qualities whose
    // address is present and not empty, checked when that address is the open one.
    Q_PROPERTY(QVariantList qualityItems READ qualityItemList CONSTANT)

public:
    std::shared_ptr<const models::SessionFile> sessionFile;
    std::optional<models::OnlineVideo> onlineVideo;
    VideoController* videoController = nullptr;
    std::optional<QString> selectedVideoUrl;
    bool isShowVideoQualityPanel = false;
    bool isFailure = false;
    std::optional<double> rotateRadius;
    std::optional<double> percentSizeWidth;
    std::optional<double> percentSizeHeight;
    std::optional<double> percentPositionX;
    std::optional<double> percentPositionY;
    std::optional<QString> waterMarkText;
    std::optional<QRgb> waterMarkTextColor;

    // The first state of a player for `file`: its streams and `controller`, every other field absent.
    static VideoPlayerState initial(std::shared_ptr<const models::SessionFile> file,
                                    VideoController* controller);

    [[nodiscard]] VideoPlayerState copyWithFailure() const;
    [[nodiscard]] VideoPlayerState copyWithSelectedVideoUrl(QString url) const;
    // The seven values of a watermark move.
    [[nodiscard]] VideoPlayerState copyWithWaterMark(const WaterMark& mark) const;
    // Size and place 0 and the empty text; the angle and the colour kept.
    [[nodiscard]] VideoPlayerState copyWithWaterMarkHidden() const;

    [[nodiscard]] VideoController* controller() const { return videoController; }
    [[nodiscard]] QString selectedVideoUrlText() const { return selectedVideoUrl.value_or(QString()); }
    [[nodiscard]] double rotateRadiusValue() const { return rotateRadius.value_or(0); }
    [[nodiscard]] double percentSizeWidthValue() const { return percentSizeWidth.value_or(0); }
    [[nodiscard]] double percentSizeHeightValue() const { return percentSizeHeight.value_or(0); }
    [[nodiscard]] double percentPositionXValue() const { return percentPositionX.value_or(0); }
    [[nodiscard]] double percentPositionYValue() const { return percentPositionY.value_or(0); }
    [[nodiscard]] QString waterMarkTextValue() const { return waterMarkText.value_or(QString()); }
    [[nodiscard]] QColor waterMarkTextColorValue() const;

    [[nodiscard]] QList<VideoQualitySwitchItem> qualityItems() const;
    [[nodiscard]] QVariantList qualityItemList() const;

    // The watermark's box inside a video area of `width` × `height`.
    Q_INVOKABLE QRectF waterMarkBox(double width, double height) const;
    // Whether anything of the watermark shows there: a text that is not empty, in a box of some size.
    Q_INVOKABLE bool waterMarkShown(double width, double height) const;

    // "VideoPlayerState(sessionFile: …, onlineVideo: …, videoController: …, selectedVideoUrl: …, …)"
    [[nodiscard]] QString toString() const;

    // Answers compare by identity, the streams by their addresses.
    friend bool operator==(const VideoPlayerState& a, const VideoPlayerState& b);
};

// The first stream address that is present and not empty, in the order medium, small, miniSmall,
// veryMiniSmall, large; absent when there is none.
[[nodiscard]] std::optional<QString>
getFirstAvailableVideoUrl(const std::optional<models::OnlineVideo>& onlineVideo);

} // namespace orvanta::cubits::video_player
