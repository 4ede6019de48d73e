/*
 * Turns a dashboard state into the package and course card lists the dashboard view binds to. The
 * header's flags read the card models' row counts, so they change only through setState.
 */
#include "orvanta/screens/main/dashboard_sections.h"

namespace orvanta::screens::main {

DashboardSections::DashboardSections(QObject* parent)
    : QObject(parent) {}

void DashboardSections::setState(const cubits::dashboard::DashboardState& state) {
    // An equal state returns before any rebuild or signal, so setting the same state again leaves
    // the views untouched.
    if (state == m_state) {
        return;
    }
    m_state = state;
    QList<PackageCard> packages;
    QList<CourseCard> courses;
    if (const orvanta::models::DashboardModel* model = state.dashboardModel.get(); model && model->data) {
        for (const orvanta::models::Package& package : model->data->packages) {
            packages.append(PackageCard::fromPackage(package));
        }
        if (model->data->courses) {
            for (const orvanta::models::course_model::Course& course : model->data->courses->courses) {
                courses.append(CourseCard::fromCourse(course));
            }
        }
    }
    // Both models are replaced even when a list is empty, so a state without a model clears the
    // previous cards.
    m_packages.setCards(std::move(packages));
    m_courses.setCards(std::move(courses));
    emit stateChanged();
    emit sectionsChanged();
}

QString DashboardSections::emptyText() {
    return QStringLiteral("هنوز دوره ای خریداری نکرده اید");
}

QString DashboardSections::packagesTitle() {
    return QStringLiteral("بستههای من");
}

QString DashboardSections::coursesTitle() {
    return QStringLiteral("دوره های من");
}

} // namespace orvanta::screens::main
