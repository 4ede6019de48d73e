#pragma once

#include "orvanta/models/completed_courses_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvanta::cubits::completed_courses {

Q_NAMESPACE
QML_NAMED_ELEMENT(CompletedCoursesStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of CompletedCoursesCubit: the load status, the last failure's text and the last answer.
struct CompletedCoursesState {
    Q_GADGET
    QML_VALUE_TYPE(completedCoursesState)
    Q_PROPERTY(orvanta::cubits::completed_courses::Status status MEMBER status CONSTANT)
    // The empty text when there is none.
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)

public:
    using Model = std::shared_ptr<const orvanta::models::CompletedCoursesModel>;

    // The fields a copy takes anew; the others keep their values.
    struct Change {
        std::optional<Status> status = {};
        std::optional<QString> failureMessage = {};
        std::optional<Model> completedCoursesModel = {};
    };

    Status status = Status::loading;
    std::optional<QString> failureMessage;
    Model completedCoursesModel; // compared by identity

    [[nodiscard]] CompletedCoursesState copyWith(const Change& change) const;
    [[nodiscard]] QString failureMessageText() const { return failureMessage.value_or(QString()); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const CompletedCoursesState&, const CompletedCoursesState&) = default;
};

} // namespace orvanta::cubits::completed_courses
