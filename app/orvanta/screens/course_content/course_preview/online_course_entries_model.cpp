/*
 * Lists online-class entries for one view, taken either from the loaded course's online classes or
 * from the selected session file. A room cubit is created lazily once a course id is known.
 * refresh rebuilds every row from the content state and is connected to the room's stateChanged,
 * so the busy flags follow the room. enter asks the room for the entry's room and may mark the
 * selected file read through the content cubit, at most once per file id for this model's life.
 */
#include "orvanta/screens/course_content/course_preview/online_course_entries_model.h"

#include "orvanta/cubits/course_content/follow_cubit.h"
#include "orvanta/screens/course_content/course_preview/online_course_texts.h"

namespace orvanta::screens::course_content::course_preview {

using cubits::course_content::CourseContentCubit;
using cubits::course_content::CourseContentState;
using cubits::enter_online_course_room::EnterOnlineCourseRoomCubit;

namespace {

// nullopt when there is no output, no course, or the course carries no id.
std::optional<qint64> courseIdOf(const CourseContentState& state) {
    const auto* output = state.output();
    return output && output->course ? output->course->id : std::nullopt;
}

} // namespace

OnlineCourseEntriesModel::OnlineCourseEntriesModel(QObject* parent)
    : RowListModel(parent) {}

OnlineCourseEntriesModel::~OnlineCourseEntriesModel() {
    // The room cubit is a child of this model; it is closed here, before the QObject parent
    // deletes it.
    if (m_room) {
        m_room->close();
    }
}

void OnlineCourseEntriesModel::setCubit(CourseContentCubit* cubit) {
    if (!cubits::course_content::followCubit(m_cubit, cubit, this, &OnlineCourseEntriesModel::refresh)) {
        return;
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

QVariant OnlineCourseEntriesModel::rowData(int at, int role) const {
    const Row& row = m_rows[std::size_t(at)];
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
    // This is computed once for all rows. No entry can be entered until a room cubit exists, which
    // means until a course id has been seen.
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
        // busy comes from the room's state for this exact id and session, so only the entry being
        // opened shows its spinner.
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
    // The room is made only for the first course id seen; a later course id does not replace it.
    if (!m_room && courseId) {
        m_room = new EnterOnlineCourseRoomCubit(
            *courseId, cubits::enter_online_course_room::appEnterOnlineCourseRoomCollaborators(), this);
        connect(m_room, &EnterOnlineCourseRoomCubit::stateChanged, this, &OnlineCourseEntriesModel::refresh);
        emit roomChanged();
    }
    // countChanged is emitted only when replaceRows returns true.
    if (replaceRows(m_rows, rowsFor(state))) {
        emit countChanged();
    }
}

void OnlineCourseEntriesModel::enter(int row) {
    const Row* at = rowAt(m_rows, row);
    // canEnter is true only when m_room, id and sessionId were all present at the time the rows
    // were built, and the dereferences below rely on that.
    if (!m_cubit || !at || !at->canEnter) {
        return;
    }
    // A copy: the room's new state rebuilds the rows.
    const Row entry = *at;
    m_room->openRoom(*entry.id, *entry.sessionId);
    // Only the online-class view marks, and only the class it shows, which the entry was made from.
    const auto& selected = m_cubit->state().selectedSessionFile;
    // Example: in the preview (Source::Course) this returns at once. In the online-class view, a
    // file whose id matches the entry, is not done and is not yet in m_marked gets wasRead; a
    // second press then finds it in m_marked and stops.
    if (m_source != Source::SelectedFile || !selected || selected->id != entry.id ||
        selected->doneStatus == models::session_file_codes::done || !selected->id ||
        m_marked.contains(*selected->id)) {
        return;
    }
    m_marked << *selected->id;
    m_cubit->wasRead(selected->id);
}

} // namespace orvanta::screens::course_content::course_preview
