/*
 * Turns a package details state into numbered course cards and the package name for the details
 * view. Both are rebuilt on each real state change.
 */
#include "orvanta/screens/package_details/package_details_sections.h"

namespace orvanta::screens::package_details {

PackageDetailsSections::PackageDetailsSections(QObject* parent)
    : QObject(parent) {}

void PackageDetailsSections::setState(const cubits::package_details::PackageDetailsState& state) {
    if (state == m_state) {
        return;
    }
    m_state = state;
    QList<main::CourseCard> courses;
    QString packageName;
    if (const orvanta::models::PackageDetailsModel* model = state.packageDetailsModel.get();
        model && model->data) {
        if (model->data->courses) {
            // Positions start at 1 because each course takes ++position, so three courses are
            // numbered 1, 2 and 3.
            int position = 0;
            for (const orvanta::models::course_model::Course& course : model->data->courses->courses) {
                courses.append(main::CourseCard::fromCourse(course, ++position));
            }
        }
        // A blank page shows no name either.
        if (!courses.isEmpty()) {
            packageName = model->data->packageName.value_or(QString());
        }
    }
    // The card model and the name are set before the signals, so bindings read the new values.
    m_courses.setCards(std::move(courses));
    m_packageName = packageName;
    emit stateChanged();
    emit sectionsChanged();
}

} // namespace orvanta::screens::package_details
