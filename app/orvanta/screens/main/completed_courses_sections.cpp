/*
 * Turns a completed-courses state into card rows: a state unequal to the held one rebuilds one
 * CourseCard per course of the model's output, without in-order numbers.
 */
#include "orvanta/screens/main/completed_courses_sections.h"

namespace orvanta::screens::main {

CompletedCoursesSections::CompletedCoursesSections(QObject* parent)
    : QObject(parent) {}

void CompletedCoursesSections::setState(const cubits::completed_courses::CompletedCoursesState& state) {
    // An equal state leaves the cards untouched and emits no stateChanged.
    if (state == m_state) {
        return;
    }
    m_state = state;
    QList<CourseCard> courses;
    if (const orvanta::models::CompletedCoursesModel* model = state.completedCoursesModel.get();
        model && model->data) {
        for (const orvanta::models::course_model::Course& course : model->data->output) {
            courses.append(CourseCard::fromCourse(course));
        }
    }
    m_courses.setCards(std::move(courses));
    emit stateChanged();
}

QString CompletedCoursesSections::title() {
    return QStringLiteral("دوره های تکمیل شده");
}

} // namespace orvanta::screens::main
