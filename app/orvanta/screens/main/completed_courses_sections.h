#pragma once

#include "orvanta/cubits/completed_courses/completed_courses_state.h"
#include "orvanta/screens/main/card_list_model.h"
#include "orvanta/screens/main/course_card.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::main {

// What the completed-courses page's loaded view shows: its title, then one course card per course of
// the answer's `output`, in order, without in-order numbers. An answer without `data` has no courses.
class CompletedCoursesSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::completed_courses::CompletedCoursesState state READ state WRITE setState
                   NOTIFY stateChanged)
    // Rows of CourseCard.
    Q_PROPERTY(QAbstractItemModel* courses READ courses CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    explicit CompletedCoursesSections(QObject* parent = nullptr);

    [[nodiscard]] const cubits::completed_courses::CompletedCoursesState& state() const { return m_state; }
    void setState(const cubits::completed_courses::CompletedCoursesState& state);

    [[nodiscard]] QAbstractItemModel* courses() { return &m_courses; }
    [[nodiscard]] const QList<CourseCard>& courseCards() const { return m_courses.cards(); }
    [[nodiscard]] static QString title();

signals:
    void stateChanged();

private:
    cubits::completed_courses::CompletedCoursesState m_state;
    CardListModel<CourseCard> m_courses;
};

} // namespace orvanta::screens::main
