#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"

#include "zentrel_network/enum_text.h"

namespace orvanta::cubits::completed_courses {

QString CompletedCoursesState::toString() const {
    return QStringLiteral("CompletedCoursesState(status: %1)").arg(zentrel_network::enumText(status));
}

CompletedCoursesCubit::CompletedCoursesCubit(orvanta::cubits::CubitServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

void CompletedCoursesCubit::getData() {
    // Nothing to load yet: the request and its answer model come with this holder's own screen.
}

} // namespace orvanta::cubits::completed_courses
