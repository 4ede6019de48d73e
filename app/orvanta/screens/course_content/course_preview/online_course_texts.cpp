/*
 * Formats the online-class entries' texts and decides whether their enter buttons have an action.
 */
#include "orvanta/screens/course_content/course_preview/online_course_texts.h"

#include "orvanta/utils/formatting.h"

namespace orvanta::screens::course_content::course_preview {

QString onlineCourseListTitle(const std::optional<QString>& courseTitle) {
    return QStringLiteral("جلسات آنلاین دوره ") + courseTitle.value_or(QString());
}

QString sessionTitleText(const std::optional<QString>& sessionTitle) {
    if (!sessionTitle || sessionTitle->isEmpty()) {
        return {};
    }
    // Example: "A" becomes "A" followed by eight spaces.
    return *sessionTitle + QString(8, u' ');
}

QString onlineCourseDateText(const std::optional<QDateTime>& date, std::optional<qint64> hour) {
    // The date is shifted to local time before utils::toShamsi formats it; an absent date passes
    // through as nullopt.
    const std::optional<QDateTime> local =
        date ? std::optional<QDateTime>(date->toLocalTime()) : std::nullopt;
    return QStringLiteral("تاریخ ") + utils::toShamsi(local) + QStringLiteral("  ساعت ") +
           utils::toClockTime(hour) + QString(10, u' ');
}

bool enterRoomEnabled(const cubits::course_content::CourseContentState& state) {
    const auto& file = state.selectedSessionFile;
    // Example: a file with isSkyRoomEnable set to false gives false, and no selected file gives
    // true.
    return !file || !file->isSkyRoomEnable.has_value();
}

} // namespace orvanta::screens::course_content::course_preview
