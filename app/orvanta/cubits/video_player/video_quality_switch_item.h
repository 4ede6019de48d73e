#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::cubits::video_player {

// One row of the quality menu: its label, the stream it opens, and whether that stream is open now.
struct VideoQualitySwitchItem {
    Q_GADGET
    QML_VALUE_TYPE(videoQualitySwitchItem)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)

public:
    QString label;
    QString url;
    bool selected = false;

    friend bool operator==(const VideoQualitySwitchItem&, const VideoQualitySwitchItem&) = default;
};

} // namespace orvanta::cubits::video_player
