#pragma once

#include "orvanta/models/course_content_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvanta::cubits::course_content {

Q_NAMESPACE
QML_NAMED_ELEMENT(CourseContentStatus)

// The load status of a course content screen.
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

using CourseContentModelPtr = std::shared_ptr<const models::CourseContentModel>;
// A session file of an answer; it keeps its answer alive, and two selections are the same only when they
// are the same file object.
using SessionFilePtr = std::shared_ptr<const models::SessionFile>;

// The state of one course content screen: ten fields, copied for every change. The answer and the
// selected file compare by identity, so every answer fetched anew makes a new state. Besides the fields it
// offers what the views draw, worked out here.
struct CourseContentState {
    Q_GADGET
    QML_VALUE_TYPE(courseContentState)
    Q_PROPERTY(orvanta::cubits::course_content::Status status MEMBER status CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)
    Q_PROPERTY(bool isDrawerOpen MEMBER isDrawerOpen CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded CONSTANT)
    // The course's title once it is loaded, else the empty text.
    Q_PROPERTY(QString courseTitle READ courseTitle CONSTANT)

public:
    // The fields a copy replaces: a field named in the change takes its value, an explicitly absent one
    // included; the others are kept.
    struct Change {
        std::optional<Status> status = {};
        std::optional<std::optional<QString>> failureMessage = {};
        std::optional<CourseContentModelPtr> courseContentModel = {};
        std::optional<SessionFilePtr> selectedSessionFile = {};
        std::optional<std::optional<QList<qint64>>> selectedSessions = {};
        std::optional<std::optional<int>> selectedSessionIndex = {};
        std::optional<std::optional<QString>> fullName = {};
        std::optional<std::optional<QString>> mobileNumber = {};
        std::optional<std::optional<QString>> nationalCode = {};
        std::optional<bool> isDrawerOpen = {};
    };

    Status status = Status::loading;
    std::optional<QString> failureMessage;
    CourseContentModelPtr courseContentModel;
    SessionFilePtr selectedSessionFile; // absent: the course preview shows
    // Ids of the expanded sessions, in the order they were expanded.
    std::optional<QList<qint64>> selectedSessions;
    // Position of the session expanded last; absent after a collapse.
    std::optional<int> selectedSessionIndex;
    std::optional<QString> fullName;
    std::optional<QString> mobileNumber;
    std::optional<QString> nationalCode;
    bool isDrawerOpen = false;

    [[nodiscard]] CourseContentState copyWith(const Change& change) const;

    friend bool operator==(const CourseContentState&, const CourseContentState&) = default;

    // "CourseContentState(status: Status.loading, failureMessage: null, ...)". The answer and the file
    // appear by their kind (and the file by its id): their contents are no text form's business.
    [[nodiscard]] QString toString() const;

    [[nodiscard]] QString failureMessageText() const { return failureMessage.value_or(QString()); }
    [[nodiscard]] bool isLoaded() const { return status == Status::loaded; }
    [[nodiscard]] QString courseTitle() const;
    // The answer's output, when the answer has one.
    [[nodiscard]] const models::course_content_model::Output* output() const;
};

} // namespace orvanta::cubits::course_content
