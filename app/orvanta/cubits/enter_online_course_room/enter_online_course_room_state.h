#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::cubits::enter_online_course_room {

Q_NAMESPACE
QML_NAMED_ELEMENT(OnlineRoomStatus)

// How the request for a class's login address stands.
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of one view's entry into online classes: the course, and which entry is asking for its room
// while a request runs.
struct EnterOnlineCourseRoomState {
    Q_GADGET
    QML_VALUE_TYPE(enterOnlineCourseRoomState)
    Q_PROPERTY(bool isLoading READ isLoading CONSTANT)

public:
    // The fields a copy replaces: a field named in the change takes its value, an explicitly absent one
    // included; the others are kept.
    struct Change {
        std::optional<std::optional<Status>> status = {};
        std::optional<std::optional<qint64>> courseSessionFileId = {};
        std::optional<std::optional<qint64>> courseSessionId = {};
    };

    std::optional<Status> status; // absent until the first request
    qint64 courseId = 0;          // fixed at creation
    // The entry whose room is being asked for; set only while loading.
    std::optional<qint64> courseSessionFileId;
    std::optional<qint64> courseSessionId;

    [[nodiscard]] EnterOnlineCourseRoomState copyWith(const Change& change) const;
    friend bool operator==(const EnterOnlineCourseRoomState&, const EnterOnlineCourseRoomState&) = default;
    // "EnterOnlineCourseRoomState(status: Status.loading, courseId: 501, courseSessionFileId: 7, ...)".
    [[nodiscard]] QString toString() const;

    [[nodiscard]] bool isLoading() const { return status == Status::loading; }
    // Whether the entry of session file `fileId` in session `sessionId` shows its spinner: its room is
    // the one being asked for.
    [[nodiscard]] bool isBusy(std::optional<qint64> fileId, std::optional<qint64> sessionId) const;
};

size_t qHash(const EnterOnlineCourseRoomState& state, size_t seed = 0);

} // namespace orvanta::cubits::enter_online_course_room
