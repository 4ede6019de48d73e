#include "orvanta/screens/course_content/course_preview/online_course_entries_model.h"

#include "orvanta/screens/course_content/course_preview/online_course_texts.h"

namespace orvanta::screens::course_content::course_preview {

using cubits::course_content::CourseContentCubit;
using cubits::course_content::CourseContentState;
using cubits::enter_online_course_room::EnterOnlineCourseRoomCubit;

namespace {

std::optional<qint64> courseIdOf(const CourseContentState& state) {
    const auto* output = state.output();
    return output && output->course ? output->course->id : std::nullopt;
}

} // namespace

OnlineCourseEntriesModel::OnlineCourseEntriesModel(QObject* parent)
    : QAbstractListModel(parent) {}

OnlineCourseEntriesModel::~OnlineCourseEntriesModel() {
    if (m_room) {
        m_room->close();
    }
}

void OnlineCourseEntriesModel::setCubit(CourseContentCubit* cubit) {
    if (m_cubit == cubit) {
        return;
    }
    if (m_cubit) {
        disconnect(m_cubit, nullptr, this, nullptr);
    }
    m_cubit = cubit;
    if (cubit) {
        connect(cubit, &CourseContentCubit::stateChanged, this, &OnlineCourseEntriesModel::refresh);
    }
    emit cubitChanged();
    refresh();
}

void OnlineCourseEntriesModel::setSource(Source source) {
    if (m_source == source) {
        return;
    }
    m_source = source;
    emit sourceChanged();
    refresh();
}

int OnlineCourseEntriesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OnlineCourseEntriesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case TitleRole:
        return row.title;
    case SessionTitleRole:
        return row.sessionTitle;
    case DateTextRole:
        return row.dateText;
    case CanEnterRole:
        return row.canEnter;
    case BusyRole:
        return row.busy;
    default:
        return {};
    }
}

QHash<int, QByteArray> OnlineCourseEntriesModel::roleNames() const {
    return {{TitleRole, "title"},
            {SessionTitleRole, "sessionTitle"},
            {DateTextRole, "dateText"},
            {CanEnterRole, "canEnter"},
            {BusyRole, "busy"}};
}

std::vector<OnlineCourseEntriesModel::Row>
OnlineCourseEntriesModel::rowsFor(const CourseContentState& state) const {
    std::vector<Row> rows;
    const auto* output = state.output();
    if (!output || !output->course) {
        return rows;
    }
    const bool enabled = enterRoomEnabled(state) && m_room;
    const auto entry = [&](std::optional<qint64> id, std::optional<qint64> sessionId,
                           const std::optional<QString>& title, const std::optional<QString>& sessionTitle,
                           const std::optional<QDateTime>& date, std::optional<qint64> hour) {
        Row row;
        row.id = id;
        row.sessionId = sessionId;
        row.title = title.value_or(QString());
        row.sessionTitle = sessionTitleText(sessionTitle);
        row.dateText = onlineCourseDateText(date, hour);
        // An entry without its id or session names no room.
        row.canEnter = enabled && id && sessionId;
        row.busy = m_room && m_room->state().isBusy(id, sessionId);
        rows.push_back(std::move(row));
    };
    if (m_source == Source::Course) {
        for (const models::OnlineCourse& course : output->course->onlineCourses) {
            entry(course.id, course.sessionId, course.title, course.sessionTitle, course.date, course.hour);
        }
    } else if (const auto& file = state.selectedSessionFile) {
        entry(file->id, file->courseSessionId, file->title, std::nullopt, file->date, file->hour);
    }
    return rows;
}

void OnlineCourseEntriesModel::refresh() {
    if (!m_cubit) {
        return;
    }
    const CourseContentState& state = m_cubit->state();
    const std::optional<qint64> courseId = courseIdOf(state);
    if (!m_room && courseId) {
        m_room = new EnterOnlineCourseRoomCubit(
            *courseId, cubits::enter_online_course_room::appEnterOnlineCourseRoomCollaborators(), this);
        connect(m_room, &EnterOnlineCourseRoomCubit::stateChanged, this, &OnlineCourseEntriesModel::refresh);
        emit roomChanged();
    }
    std::vector<Row> rows = rowsFor(state);
    if (rows == m_rows) {
        return;
    }
    if (rows.size() == m_rows.size()) {
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

void OnlineCourseEntriesModel::enter(int row) {
    if (!m_cubit || row < 0 || row >= rowCount() || !m_rows[std::size_t(row)].canEnter) {
        return;
    }
    // A copy: the room's new state rebuilds the rows.
    const Row entry = m_rows[std::size_t(row)];
    m_room->openRoom(*entry.id, *entry.sessionId);
    const auto& selected = m_cubit->state().selectedSessionFile;
    if (!selected || selected->doneStatus == models::session_file_codes::done || !selected->id ||
        m_marked.contains(*selected->id)) {
        return;
    }
    m_marked << *selected->id;
    m_cubit->wasRead(selected->id);
}

} // namespace orvanta::screens::course_content::course_preview
