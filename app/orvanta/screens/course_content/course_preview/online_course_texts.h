#pragma once

#include "orvanta/cubits/course_content/course_content_state.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::screens::course_content::course_preview {

// The online-class entries' texts and the rules of their button.

// "جلسات آنلاین دوره " and the course's title (empty when absent).
[[nodiscard]] QString onlineCourseListTitle(const std::optional<QString>& courseTitle);
// The session's title followed by eight spaces; empty when it is absent or empty.
[[nodiscard]] QString sessionTitleText(const std::optional<QString>& sessionTitle);
// "تاریخ " + the Jalali date + "  ساعت " + the start as hours:minutes + ten spaces; an absent date or
// hour leaves its part empty (570 shows 9:30).
[[nodiscard]] QString onlineCourseDateText(const std::optional<QDateTime>& date, std::optional<qint64> hour);
// Whether the enter buttons have their action in `state`: with no file selected (the preview), or when
// the selected file does not carry isSkyRoomEnable at all. A present isSkyRoomEnable, true or false,
// leaves the button disabled.
[[nodiscard]] bool enterRoomEnabled(const cubits::course_content::CourseContentState& state);

// The texts and sizes of the preview and the online-class view.
class CoursePreviewTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString enterRoomText READ enterRoomText CONSTANT)
    // The empty space after the last entry of the preview.
    Q_PROPERTY(double endSpace READ endSpace CONSTANT)
    // The banner's width on large screens, at most.
    Q_PROPERTY(double largeBannerWidth READ largeBannerWidth CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString enterRoomText() { return QStringLiteral("ورود به کلاس"); }
    [[nodiscard]] static double endSpace() { return 200; }
    [[nodiscard]] static double largeBannerWidth() { return 480; }
};

} // namespace orvanta::screens::course_content::course_preview
