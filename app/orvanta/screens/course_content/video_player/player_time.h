#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace orvanta::screens::course_content::video_player {

// A time of the player written against a reference (the video's duration): minutes and seconds up to
// an hour (the minutes not limited to 59), hours, minutes and seconds up to a day, days, hours, minutes
// and seconds beyond, joined by ":". The first part has at least two digits (the days three), each later
// part two.
[[nodiscard]] QString playerTimeText(std::chrono::milliseconds time, std::chrono::milliseconds reference);

// The texts of the player's controls for QML.
class PlayerTime : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "<position> / <duration>", both against the duration.
    Q_INVOKABLE static QString positionText(double positionMs, double durationMs);
};

} // namespace orvanta::screens::course_content::video_player
