#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::course_content::video_player {

// One row of the speed menu: its label, its rate, and whether the player runs at that rate now.
struct SpeedSwitchItem {
    Q_GADGET
    QML_VALUE_TYPE(speedSwitchItem)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(double rate MEMBER rate CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)

public:
    QString label;
    double rate = 1.0;
    bool selected = false;

    friend bool operator==(const SpeedSwitchItem&, const SpeedSwitchItem&) = default;
};

} // namespace orvanta::screens::course_content::video_player
