#pragma once

#include "orvanta/models/course_model.h"
#include "responsive_tools/screen_type.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::screens::main {

// What a course card shows and where it leads, worked out from one course record and an optional
// in-order number (the 1-based position on a package details page).
struct CourseCard {
    Q_GADGET
    QML_VALUE_TYPE(courseCard)
    // The course is disabled when the learner declared it not needed (typeOfDisableCoursePeople 1).
    Q_PROPERTY(bool disabled MEMBER disabled CONSTANT)
    // A tap opens `target`: an enabled card of a course with an id.
    Q_PROPERTY(bool opens MEMBER opens CONSTANT)
    Q_PROPERTY(QString target MEMBER target CONSTANT)
    // 0.2 for a disabled course, else 1.
    Q_PROPERTY(qreal contentOpacity MEMBER contentOpacity CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    Q_PROPERTY(QString facultyName MEMBER facultyName CONSTANT)
    Q_PROPERTY(QString facultyIcon MEMBER facultyIcon CONSTANT)
    Q_PROPERTY(QString teacherNames MEMBER teacherNames CONSTANT)
    Q_PROPERTY(bool showsTeacherIcon MEMBER showsTeacherIcon CONSTANT)
    // The progress row: only with a seen share and for an enabled course. The bar takes the share
    // within 0 to 100; the text shows it as given.
    Q_PROPERTY(bool showsProgress MEMBER showsProgress CONSTANT)
    Q_PROPERTY(int progressPercent MEMBER progressPercent CONSTANT)
    Q_PROPERTY(QString progressText MEMBER progressText CONSTANT)
    Q_PROPERTY(bool hasInOrder MEMBER hasInOrder CONSTANT)
    Q_PROPERTY(QString inOrderText MEMBER inOrderText CONSTANT)
    Q_PROPERTY(bool showsDisableBadge MEMBER showsDisableBadge CONSTANT)
    Q_PROPERTY(QString disableBadgeText MEMBER disableBadgeText CONSTANT)
    // "دسترسی به دوره تا تاریخ " and the Jalali create date; empty without a date.
    Q_PROPERTY(QString accessDateText MEMBER accessDateText CONSTANT)

public:
    bool disabled = false;
    bool opens = false;
    QString target;
    qreal contentOpacity = 1;
    QString title;
    QString image;
    QString facultyName;
    QString facultyIcon;
    QString teacherNames;
    bool showsTeacherIcon = false;
    bool showsProgress = false;
    int progressPercent = 0;
    QString progressText;
    bool hasInOrder = false;
    QString inOrderText;
    bool showsDisableBadge = false;
    QString disableBadgeText;
    QString accessDateText;

    [[nodiscard]] static CourseCard fromCourse(const orvanta::models::course_model::Course& course,
                                               std::optional<int> inOrder = std::nullopt);

    // The access-date line under the disable badge: on large and medium screens, when there is a date.
    Q_INVOKABLE bool showsAccessDate(responsive_tools::ScreenType::Value screenType) const;

    friend bool operator==(const CourseCard&, const CourseCard&) = default;
};

} // namespace orvanta::screens::main
