/*
 * Builds, reads and compares the video player's states: each copyWith step returns a changed copy
 * and leaves the state it was called on as it was, and each of them closes the quality panel. The
 * quality menu's rows and the equality test both walk one table of stream addresses, so they look
 * at the same five streams. The watermark's box is derived from stored fractions, with an absent
 * fraction read as 0. getFirstAvailableVideoUrl picks the stream opened when none is asked for, in
 * its own order rather than the menu's.
 */
#include "orvanta/cubits/video_player/video_player_state.h"

#include <QStringList>

#include <algorithm>

namespace orvanta::cubits::video_player {

namespace {

// The quality menu's rows, top to bottom, with the stream each opens.
struct QualityRow {
    const char* label;
    std::optional<QString> models::OnlineVideo::*address;
};
// Menu order, top to bottom; sameStreams also compares through this table, so a stream added here
// is both listed and compared.
const QualityRow kQualityRows[] = {
    {"1080", &models::OnlineVideo::large},        {"720", &models::OnlineVideo::medium},
    {"480", &models::OnlineVideo::small},         {"360", &models::OnlineVideo::miniSmall},
    {"240", &models::OnlineVideo::veryMiniSmall},
};

// An absent address and an empty one both count as missing, both in the menu and in the
// first-stream choice.
bool present(const std::optional<QString>& address) {
    return address && !address->isEmpty();
}

// Both absent is equal and only one absent is not; otherwise all five addresses must match by
// value.
bool sameStreams(const std::optional<models::OnlineVideo>& a, const std::optional<models::OnlineVideo>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    if (!a) {
        return true;
    }
    return std::all_of(std::begin(kQualityRows), std::end(kQualityRows),
                       [&](const QualityRow& row) { return (*a).*row.address == (*b).*row.address; });
}

// Absent prints as null and a present value is quoted, so an absent address and an empty one print
// differently.
QString text(const std::optional<QString>& value) {
    return value ? QStringLiteral("\"%1\"").arg(*value) : QStringLiteral("null");
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString number(const std::optional<double>& value) {
    return value ? QString::number(*value) : QStringLiteral("null");
}

} // namespace

// Medium is tried first and large last. With medium absent or empty and small present, small is
// returned.
std::optional<QString> getFirstAvailableVideoUrl(const std::optional<models::OnlineVideo>& onlineVideo) {
    if (!onlineVideo) {
        return std::nullopt;
    }
    for (const auto address :
         {&models::OnlineVideo::medium, &models::OnlineVideo::small, &models::OnlineVideo::miniSmall,
          &models::OnlineVideo::veryMiniSmall, &models::OnlineVideo::large}) {
        if (present((*onlineVideo).*address)) {
            return (*onlineVideo).*address;
        }
    }
    return std::nullopt;
}

VideoPlayerState VideoPlayerState::initial(std::shared_ptr<const models::SessionFile> file,
                                           VideoController* controller) {
    VideoPlayerState state;
    // The streams are read before the file pointer is moved into the state; the move empties
    // `file`.
    state.onlineVideo = file ? file->onlineVideo : std::nullopt;
    state.sessionFile = std::move(file);
    state.videoController = controller;
    return state;
}

VideoPlayerState VideoPlayerState::copyWithFailure() const {
    VideoPlayerState next = *this;
    next.isFailure = true;
    // Every copyWith step closes the quality panel as well.
    next.isShowVideoQualityPanel = false;
    return next;
}

VideoPlayerState VideoPlayerState::copyWithSelectedVideoUrl(QString url) const {
    VideoPlayerState next = *this;
    next.selectedVideoUrl = std::move(url);
    next.isShowVideoQualityPanel = false;
    return next;
}

VideoPlayerState VideoPlayerState::copyWithWaterMark(const WaterMark& mark) const {
    VideoPlayerState next = *this;
    next.rotateRadius = mark.rotateRadius;
    next.percentSizeWidth = mark.percentSizeWidth;
    next.percentSizeHeight = mark.percentSizeHeight;
    next.percentPositionX = mark.percentPositionX;
    next.percentPositionY = mark.percentPositionY;
    next.waterMarkText = mark.text;
    next.waterMarkTextColor = mark.textColor;
    next.isShowVideoQualityPanel = false;
    return next;
}

// The fractions become a present 0 rather than absent, and the text becomes empty, so
// waterMarkShown answers false.
VideoPlayerState VideoPlayerState::copyWithWaterMarkHidden() const {
    VideoPlayerState next = *this;
    next.percentSizeWidth = 0;
    next.percentSizeHeight = 0;
    next.percentPositionX = 0;
    next.percentPositionY = 0;
    next.waterMarkText = QString();
    next.isShowVideoQualityPanel = false;
    return next;
}

QColor VideoPlayerState::waterMarkTextColorValue() const {
    // An absent colour draws as transparent; fromRgba keeps the alpha byte.
    return waterMarkTextColor ? QColor::fromRgba(*waterMarkTextColor) : QColor(Qt::transparent);
}

QList<VideoQualitySwitchItem> VideoPlayerState::qualityItems() const {
    QList<VideoQualitySwitchItem> items;
    if (!onlineVideo) {
        return items;
    }
    for (const QualityRow& row : kQualityRows) {
        const std::optional<QString>& address = (*onlineVideo).*row.address;
        if (present(address)) {
            // A row is checked when its address is the open one; with no open stream, the text
            // compared is empty and no present address is empty, so no row is checked.
            items.append({QString::fromLatin1(row.label), *address, *address == selectedVideoUrlText()});
        }
    }
    return items;
}

QVariantList VideoPlayerState::qualityItemList() const {
    QVariantList list;
    for (const VideoQualitySwitchItem& item : qualityItems()) {
        // Each row is wrapped as a QVariant for the QML list property.
        list.append(QVariant::fromValue(item));
    }
    return list;
}

// Position fractions apply to the space left beside the box, so 0 to 1 keeps it inside. Example:
// area 1000×500, width 0.2, height 0.1, X 0.5, Y 1 gives w=200, h=50, x=(1000−200)·0.5=400,
// y=(500−50)·1=450.
QRectF VideoPlayerState::waterMarkBox(double width, double height) const {
    const double w = width * percentSizeWidthValue();
    const double h = height * percentSizeHeightValue();
    return {(width - w) * percentPositionXValue(), (height - h) * percentPositionYValue(), w, h};
}

bool VideoPlayerState::waterMarkShown(double width, double height) const {
    const QRectF box = waterMarkBox(width, height);
    // Absent fractions give a box of size 0, so nothing shows before the first move.
    return !waterMarkTextValue().isEmpty() && box.width() > 0 && box.height() > 0;
}

QString VideoPlayerState::toString() const {
    const QString file = sessionFile ? sessionFile->toJson() : QStringLiteral("null");
    const QString streams = onlineVideo ? onlineVideo->toJson() : QStringLiteral("null");
    // The controller is printed only as present or null.
    const QString controllerText =
        videoController ? QStringLiteral("VideoController") : QStringLiteral("null");
    const QString colour =
        waterMarkTextColor ? QStringLiteral("Color(0x%1)").arg(*waterMarkTextColor, 8, 16, QLatin1Char('0'))
                           : QStringLiteral("null");
    const QStringList fields = {
        QStringLiteral("sessionFile: ") + file,
        QStringLiteral("onlineVideo: ") + streams,
        QStringLiteral("videoController: ") + controllerText,
        QStringLiteral("selectedVideoUrl: ") + text(selectedVideoUrl),
        QStringLiteral("isShowVideoQualityPanel: ") + flag(isShowVideoQualityPanel),
        QStringLiteral("isFailure: ") + flag(isFailure),
        QStringLiteral("rotateRadius: ") + number(rotateRadius),
        QStringLiteral("percentSizeWidth: ") + number(percentSizeWidth),
        QStringLiteral("percentSizeHeight: ") + number(percentSizeHeight),
        QStringLiteral("percentPositionX: ") + number(percentPositionX),
        QStringLiteral("percentPositionY: ") + number(percentPositionY),
        QStringLiteral("waterMarkText: ") + text(waterMarkText),
        QStringLiteral("waterMarkTextColor: ") + colour,
    };
    return QStringLiteral("VideoPlayerState(%1)").arg(fields.join(QStringLiteral(", ")));
}

bool operator==(const VideoPlayerState& a, const VideoPlayerState& b) {
    // The file and the controller compare by pointer identity, the streams by address through
    // sameStreams; two absent optionals compare equal.
    return a.sessionFile == b.sessionFile && sameStreams(a.onlineVideo, b.onlineVideo) &&
           a.videoController == b.videoController && a.selectedVideoUrl == b.selectedVideoUrl &&
           a.isShowVideoQualityPanel == b.isShowVideoQualityPanel && a.isFailure == b.isFailure &&
           a.rotateRadius == b.rotateRadius && a.percentSizeWidth == b.percentSizeWidth &&
           a.percentSizeHeight == b.percentSizeHeight && a.percentPositionX == b.percentPositionX &&
           a.percentPositionY == b.percentPositionY && a.waterMarkText == b.waterMarkText &&
           a.waterMarkTextColor == b.waterMarkTextColor;
}

} // namespace orvanta::cubits::video_player
