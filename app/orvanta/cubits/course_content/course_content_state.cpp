/*
 * Builds the course content screen's state copies and derives its text form and the loaded
 * course's title. copyWith starts from a default state and fills each of the ten fields either
 * from the change, when the change names it, or from this state. toString and courseTitle read the
 * answer only through output(), which walks the answer's nested parts and stops at the first one
 * that is absent.
 */
#include "orvanta/cubits/course_content/course_content_state.h"

#include "zentrel_network/enum_text.h"
#include "zentrel_network/state_text.h"

#include <QStringList>

namespace orvanta::cubits::course_content {

using zentrel_network::nullText;
using zentrel_network::optionalText;

CourseContentState CourseContentState::copyWith(const Change& change) const {
    // The copy starts from defaults, not from *this, so each field has to be listed below. A field
    // added to the struct but not listed here would fall back to its default on every change.
    CourseContentState next;
    next.status = change.status.value_or(status);
    // The outer optional decides whether the field is replaced. For example, {.failureMessage =
    // std::optional<QString>()} clears the text, while a change that leaves failureMessage out
    // keeps the old text.
    next.failureMessage = change.failureMessage.value_or(failureMessage);
    next.courseContentModel = change.courseContentModel.value_or(courseContentModel);
    next.selectedSessionFile = change.selectedSessionFile.value_or(selectedSessionFile);
    next.selectedSessions = change.selectedSessions.value_or(selectedSessions);
    next.selectedSessionIndex = change.selectedSessionIndex.value_or(selectedSessionIndex);
    next.fullName = change.fullName.value_or(fullName);
    next.mobileNumber = change.mobileNumber.value_or(mobileNumber);
    next.nationalCode = change.nationalCode.value_or(nationalCode);
    next.isDrawerOpen = change.isDrawerOpen.value_or(isDrawerOpen);
    return next;
}

QString CourseContentState::toString() const {
    // Absent expanded sessions print as the null text, an empty list prints "[]", and ids 3 and 7
    // print "[3, 7]".
    QString sessions = nullText();
    if (selectedSessions) {
        QStringList ids;
        for (const qint64 id : *selectedSessions) {
            ids << QString::number(id);
        }
        sessions = QLatin1Char('[') + ids.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    QString file = nullText();
    if (selectedSessionFile) {
        file =
            QStringLiteral("SessionFile(id: %1)").arg(zentrel_network::numberText(selectedSessionFile->id));
    }
    const QStringList fields = {
        QStringLiteral("status: ") + zentrel_network::enumText(status),
        QStringLiteral("failureMessage: ") + optionalText(failureMessage),
        QStringLiteral("courseContentModel: ") +
            (courseContentModel ? QStringLiteral("CourseContentModel") : nullText()),
        QStringLiteral("selectedSessionFile: ") + file,
        QStringLiteral("selectedSessions: ") + sessions,
        QStringLiteral("selectedSessionIndex: ") + zentrel_network::numberText(selectedSessionIndex),
        QStringLiteral("fullName: ") + optionalText(fullName),
        QStringLiteral("mobileNumber: ") + optionalText(mobileNumber),
        QStringLiteral("nationalCode: ") + optionalText(nationalCode),
        QStringLiteral("isDrawerOpen: ") + zentrel_network::boolText(isDrawerOpen),
    };
    return QStringLiteral("CourseContentState(") + fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}

const models::course_content_model::Output* CourseContentState::output() const {
    // Each level of the answer (model, data, output) may be missing, and a gap at any level gives
    // no output.
    if (!courseContentModel || !courseContentModel->data || !courseContentModel->data->output) {
        return nullptr;
    }
    // The pointer points into the answer that courseContentModel shares, so it stays usable only
    // while that answer is held.
    return &*courseContentModel->data->output;
}

QString CourseContentState::courseTitle() const {
    const models::course_content_model::Output* out = output();
    // A state that still holds an earlier answer while loading or after a failure gives the empty
    // text, not the old title.
    if (status != Status::loaded || !out || !out->course) {
        return {};
    }
    return out->course->title.value_or(QString());
}

} // namespace orvanta::cubits::course_content
