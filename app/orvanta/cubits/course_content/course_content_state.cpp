#include "orvanta/cubits/course_content/course_content_state.h"

#include "zentrel_network/enum_text.h"

#include <QStringList>

namespace orvanta::cubits::course_content {

namespace {

const QString null = QStringLiteral("null");

template <class T> T pick(const std::optional<T>& given, const T& current) {
    return given ? *given : current;
}

QString text(const std::optional<QString>& value) {
    return value.value_or(null);
}

} // namespace

CourseContentState CourseContentState::copyWith(const Change& change) const {
    CourseContentState next;
    next.status = pick(change.status, status);
    next.failureMessage = pick(change.failureMessage, failureMessage);
    next.courseContentModel = pick(change.courseContentModel, courseContentModel);
    next.selectedSessionFile = pick(change.selectedSessionFile, selectedSessionFile);
    next.selectedSessions = pick(change.selectedSessions, selectedSessions);
    next.selectedSessionIndex = pick(change.selectedSessionIndex, selectedSessionIndex);
    next.fullName = pick(change.fullName, fullName);
    next.mobileNumber = pick(change.mobileNumber, mobileNumber);
    next.nationalCode = pick(change.nationalCode, nationalCode);
    next.isDrawerOpen = pick(change.isDrawerOpen, isDrawerOpen);
    return next;
}

QString CourseContentState::toString() const {
    QString sessions = null;
    if (selectedSessions) {
        QStringList ids;
        for (const qint64 id : *selectedSessions) {
            ids << QString::number(id);
        }
        sessions = QLatin1Char('[') + ids.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    QString file = null;
    if (selectedSessionFile) {
        file = QStringLiteral("SessionFile(id: %1)")
                   .arg(selectedSessionFile->id ? QString::number(*selectedSessionFile->id) : null);
    }
    const QStringList fields = {
        QStringLiteral("status: ") + zentrel_network::enumText(status),
        QStringLiteral("failureMessage: ") + text(failureMessage),
        QStringLiteral("courseContentModel: ") +
            (courseContentModel ? QStringLiteral("CourseContentModel") : null),
        QStringLiteral("selectedSessionFile: ") + file,
        QStringLiteral("selectedSessions: ") + sessions,
        QStringLiteral("selectedSessionIndex: ") +
            (selectedSessionIndex ? QString::number(*selectedSessionIndex) : null),
        QStringLiteral("fullName: ") + text(fullName),
        QStringLiteral("mobileNumber: ") + text(mobileNumber),
        QStringLiteral("nationalCode: ") + text(nationalCode),
        QStringLiteral("isDrawerOpen: ") + (isDrawerOpen ? QStringLiteral("true") : QStringLiteral("false")),
    };
    return QStringLiteral("CourseContentState(") + fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}

const models::course_content_model::Output* CourseContentState::output() const {
    if (!courseContentModel || !courseContentModel->data || !courseContentModel->data->output) {
        return nullptr;
    }
    return &*courseContentModel->data->output;
}

QString CourseContentState::courseTitle() const {
    const models::course_content_model::Output* out = output();
    if (status != Status::loaded || !out || !out->course) {
        return {};
    }
    return out->course->title.value_or(QString());
}

} // namespace orvanta::cubits::course_content
