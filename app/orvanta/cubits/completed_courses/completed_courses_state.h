#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::cubits::completed_courses {

Q_NAMESPACE
QML_NAMED_ELEMENT(CompletedCoursesStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of CompletedCoursesCubit. For now only its load status; the answer and the failure message join
// it together with the load.
struct CompletedCoursesState {
    Q_GADGET
    QML_VALUE_TYPE(completedCoursesState)
    Q_PROPERTY(orvanta::cubits::completed_courses::Status status MEMBER status CONSTANT)

public:
    completed_courses::Status status = completed_courses::Status::loading;

    [[nodiscard]] CompletedCoursesState
    copyWith(std::optional<completed_courses::Status> newStatus = std::nullopt) const {
        CompletedCoursesState copy = *this;
        if (newStatus) {
            copy.status = *newStatus;
        }
        return copy;
    }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const CompletedCoursesState&, const CompletedCoursesState&) = default;
};

} // namespace orvanta::cubits::completed_courses
