#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"

#include <QMetaEnum>

namespace orvanta::cubits::completed_courses {

QString CompletedCoursesState::toString() const {
    return QStringLiteral("CompletedCoursesState(status: %1)")
        .arg(QString::fromLatin1(QMetaEnum::fromType<completed_courses::Status>().valueToKey(int(status))));
}

CompletedCoursesCubit::CompletedCoursesCubit(QObject* parent)
    : QObject(parent) {}

void CompletedCoursesCubit::getData() {
    // Nothing to load yet: the request and its answer model come with this holder's own screen.
}

} // namespace orvanta::cubits::completed_courses
