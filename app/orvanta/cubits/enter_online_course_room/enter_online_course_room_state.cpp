/*
 * Copies and prints the online room state, tells which entry is waiting for its room, and hashes
 * the state consistently with its equality.
 */
#include "orvanta/cubits/enter_online_course_room/enter_online_course_room_state.h"

#include "zentrel_network/enum_text.h"
#include "zentrel_network/state_text.h"

#include <QHashFunctions>
#include <QStringList>

namespace orvanta::cubits::enter_online_course_room {

EnterOnlineCourseRoomState EnterOnlineCourseRoomState::copyWith(const Change& change) const {
    // Every field is nested-optional, so naming one as absent clears it, and courseId is never
    // changed by a copy.
    EnterOnlineCourseRoomState next = *this;
    next.status = change.status.value_or(status);
    next.courseSessionFileId = change.courseSessionFileId.value_or(courseSessionFileId);
    next.courseSessionId = change.courseSessionId.value_or(courseSessionId);
    return next;
}

QString EnterOnlineCourseRoomState::toString() const {
    const QString statusText = zentrel_network::enumText(status);
    const QStringList fields = {
        QStringLiteral("status: ") + statusText,
        QStringLiteral("courseId: ") + QString::number(courseId),
        QStringLiteral("courseSessionFileId: ") + zentrel_network::numberText(courseSessionFileId),
        QStringLiteral("courseSessionId: ") + zentrel_network::numberText(courseSessionId),
    };
    return QStringLiteral("EnterOnlineCourseRoomState(") + fields.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

bool EnterOnlineCourseRoomState::isBusy(std::optional<qint64> fileId, std::optional<qint64> sessionId) const {
    // The ids compare as optionals, so an absent id matches only an absent one.
    return isLoading() && courseSessionFileId == fileId && courseSessionId == sessionId;
}

size_t qHash(const EnterOnlineCourseRoomState& state, size_t seed) {
    const auto optional = [](const auto& value) {
        // An absent field hashes to 0, and a present one hashes its value as a 64-bit integer
        // mixed with a fixed constant. The status enum goes in as its integer value.
        return value ? ::qHash(qint64(*value)) ^ 0x9e3779b9u : size_t(0);
    };
    // The hash covers the same four fields that operator== compares, so equal states hash equally.
    return qHashMulti(seed, optional(state.status), state.courseId, optional(state.courseSessionFileId),
                      optional(state.courseSessionId));
}

} // namespace orvanta::cubits::enter_online_course_room
