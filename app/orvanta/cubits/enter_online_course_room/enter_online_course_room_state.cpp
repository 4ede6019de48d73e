#include "orvanta/cubits/enter_online_course_room/enter_online_course_room_state.h"

#include "zentrel_network/enum_text.h"

#include <QHashFunctions>
#include <QStringList>

namespace orvanta::cubits::enter_online_course_room {

namespace {

template <class T> T pick(const std::optional<T>& given, const T& current) {
    return given ? *given : current;
}

QString number(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QStringLiteral("null");
}

} // namespace

EnterOnlineCourseRoomState EnterOnlineCourseRoomState::copyWith(const Change& change) const {
    EnterOnlineCourseRoomState next = *this;
    next.status = pick(change.status, status);
    next.courseSessionFileId = pick(change.courseSessionFileId, courseSessionFileId);
    next.courseSessionId = pick(change.courseSessionId, courseSessionId);
    return next;
}

QString EnterOnlineCourseRoomState::toString() const {
    const QString statusText = zentrel_network::enumText(status);
    const QStringList fields = {
        QStringLiteral("status: ") + statusText,
        QStringLiteral("courseId: ") + QString::number(courseId),
        QStringLiteral("courseSessionFileId: ") + number(courseSessionFileId),
        QStringLiteral("courseSessionId: ") + number(courseSessionId),
    };
    return QStringLiteral("EnterOnlineCourseRoomState(") + fields.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

bool EnterOnlineCourseRoomState::isBusy(std::optional<qint64> fileId, std::optional<qint64> sessionId) const {
    return isLoading() && courseSessionFileId == fileId && courseSessionId == sessionId;
}

size_t qHash(const EnterOnlineCourseRoomState& state, size_t seed) {
    const auto optional = [](const auto& value) {
        return value ? ::qHash(qint64(*value)) ^ 0x9e3779b9u : size_t(0);
    };
    return qHashMulti(seed, optional(state.status), state.courseId, optional(state.courseSessionFileId),
                      optional(state.courseSessionId));
}

} // namespace orvanta::cubits::enter_online_course_room
