/*
 * Derives a course card's display values from one course record and an optional in-order number.
 * The disabled flag drives whether it opens, its opacity, the progress row and the badge; every
 * absent optional text becomes empty.
 */
#include "orvanta/screens/main/course_card.h"

#include "orvanta/routes/routes.h"
#include "orvanta/utils/formatting.h"

#include <algorithm>

namespace orvanta::screens::main {

CourseCard CourseCard::fromCourse(const orvanta::models::course_model::Course& course,
                                  std::optional<int> inOrder) {
    CourseCard card;
    // Only the value 1 disables; any other value or none leaves the course enabled.
    card.disabled = course.typeOfDisableCoursePeople == 1;
    // Without an id there is no course to open.
    card.opens = !card.disabled && course.id.has_value();
    // The target is set even for a disabled course; opens decides whether a tap uses it.
    card.target = course.id ? orvanta::routes::Routes::courseContentById(*course.id) : QString();
    card.contentOpacity = card.disabled ? 0.2 : 1;
    card.title = course.title.value_or(QString());
    card.image = course.image.value_or(QString());
    card.facultyName = course.facultyName.value_or(QString());
    card.facultyIcon = course.facultyIcon.value_or(QString());
    card.teacherNames = course.teacherNames.value_or(QString());
    card.showsTeacherIcon = !card.teacherNames.isEmpty();
    card.showsProgress = course.seenPercent.has_value() && !card.disabled;
    if (course.seenPercent) {
        // Example: seenPercent 130 gives a bar at 100 while the text still shows 130; -5 gives a
        // bar at 0.
        card.progressPercent = int(std::clamp<qint64>(*course.seenPercent, 0, 100));
        card.progressText = QString::number(*course.seenPercent) + QStringLiteral(" % تکمیل شده");
    }
    card.hasInOrder = inOrder.has_value();
    card.inOrderText = inOrder ? QString::number(*inOrder) : QString();
    card.showsDisableBadge = card.disabled;
    card.disableBadgeText = QStringLiteral("اعلام عدم نیاز به دوره");
    const QString accessDate = orvanta::utils::toShamsi(course.createDate);
    // An empty converted date yields empty text rather than the bare prefix, which also hides the
    // access-date line.
    card.accessDateText =
        accessDate.isEmpty() ? QString() : QStringLiteral("دسترسی به دوره تا تاریخ ") + accessDate;
    return card;
}

bool CourseCard::showsAccessDate(responsive_tools::ScreenType::Value screenType) const {
    return showsDisableBadge && screenType != responsive_tools::ScreenType::small &&
           !accessDateText.isEmpty();
}

} // namespace orvanta::screens::main
