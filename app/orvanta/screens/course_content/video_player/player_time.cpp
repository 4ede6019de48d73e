/*
 * Formats player times as zero-padded fields joined by colons, with the number of fields set by a
 * reference duration. PlayerTime builds the position-over-duration text for QML from these.
 */
#include "orvanta/screens/course_content/video_player/player_time.h"

#include <QStringList>

#include <cmath>

namespace orvanta::screens::course_content::video_player {

namespace {

QString digits(qint64 value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString playerTimeText(std::chrono::milliseconds time, std::chrono::milliseconds reference) {
    using namespace std::chrono;
    // Negative times show as zero, and parts of a second are cut off.
    const qint64 seconds = std::max<qint64>(0, duration_cast<std::chrono::seconds>(time).count());
    if (reference <= hours(1)) {
        // Example: 3725 s against a 30 min reference gives 62:05, because the minutes are not
        // wrapped at 60.
        return digits(seconds / 60, 2) + u':' + digits(seconds % 60, 2);
    }
    if (reference <= hours(24)) {
        return QStringList{digits(seconds / 3600, 2), digits(seconds / 60 % 60, 2), digits(seconds % 60, 2)}
            .join(u':');
    }
    // Example: 90061 s against a reference over a day gives 001:01:01:01.
    return QStringList{digits(seconds / 86400, 3), digits(seconds / 3600 % 24, 2),
                       digits(seconds / 60 % 60, 2), digits(seconds % 60, 2)}
        .join(u':');
}

QString PlayerTime::positionText(double positionMs, double durationMs) {
    // Non-finite milliseconds count as 0, and fractions of a millisecond are cut off toward zero.
    const auto whole = [](double ms) {
        return std::chrono::milliseconds(std::isfinite(ms) ? static_cast<qint64>(ms) : 0);
    };
    const std::chrono::milliseconds duration = whole(durationMs);
    return playerTimeText(whole(positionMs), duration) + QStringLiteral(" / ") +
           playerTimeText(duration, duration);
}

} // namespace orvanta::screens::course_content::video_player
