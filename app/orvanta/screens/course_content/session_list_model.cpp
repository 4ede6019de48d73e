/*
 * Turns the course content holder's state into session tiles, each with a file-row model made on
 * demand. refresh resets the tiles when the sessions' ids differ in count or order. Otherwise it
 * changes titles and expansion in place and updates the file models already made. Those file
 * models reset or change rows in place by the same id test. Taps go back to the holder through
 * toggle and select. A change of the selected session index asks the view to scroll.
 */
#include "orvanta/screens/course_content/session_list_model.h"

#include "orvanta/cubits/course_content/course_content_cubit.h"
#include "orvanta/cubits/course_content/follow_cubit.h"
#include "orvanta/screens/course_content/session_file_icon.h"

#include "zentrel_widgets/app_assets.h"

#include <algorithm>

namespace orvanta::screens::course_content {

using cubits::course_content::CourseContentCubit;
using cubits::course_content::CourseContentState;
using cubits::course_content::SessionFilePtr;

namespace {

// The selected file's row: the same id, or the very file for one without an id (which no other file
// matches, unlike "both absent").
bool isSelected(const SessionFilePtr& selected, const models::SessionFile& file) {
    if (!selected) {
        return false;
    }
    // Ids are compared only when both have one. For example, a selected id 7 matches a file with
    // id 7 in a refetched answer even though the objects differ.
    if (selected->id && file.id) {
        return *selected->id == *file.id;
    }
    return selected.get() == &file;
}

} // namespace

SessionFilesModel::SessionFilesModel(CourseContentCubit* cubit, QObject* parent)
    : RowListModel(parent)
    , m_cubit(cubit) {}

QVariant SessionFilesModel::rowData(int at, int role) const {
    const Row& row = m_rows[std::size_t(at)];
    switch (role) {
    case TitleRole:
        return row.title;
    case IconRole:
        return row.icon;
    case SelectedRole:
        return row.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> SessionFilesModel::roleNames() const {
    return {{TitleRole, "title"}, {IconRole, "picture"}, {SelectedRole, "selected"}};
}

void SessionFilesModel::select(int row) {
    // Nothing happens once the holder has gone or when no row is found at that position.
    if (const Row* at = rowAt(m_rows, row); m_cubit && at) {
        m_cubit->selectedSessionFile(at->file);
    }
}

void SessionFilesModel::update(const CourseContentState& state, int position) {
    std::vector<Row> rows;
    const auto* output = state.output();
    // A missing answer, or a position outside its sessions, gives an empty row list.
    if (output && position >= 0 && position < int(output->sessions.size())) {
        for (const models::SessionFile& file : output->sessions[std::size_t(position)].sessionFiles) {
            rows.push_back(Row{SessionFilePtr(state.courseContentModel, &file),
                               file.title.value_or(QString()),
                               zentrel_widgets::AppAssets::image(sessionFileIcon(file)),
                               isSelected(state.selectedSessionFile, file)});
        }
    }
    // Same files means the same count and the same ids in order. Two files without ids compare
    // equal here, so such rows are kept in place.
    const bool sameFiles = rows.size() == m_rows.size() &&
                           std::equal(rows.begin(), rows.end(), m_rows.begin(),
                                      [](const Row& a, const Row& b) { return a.file->id == b.file->id; });
    if (!sameFiles) {
        const std::size_t before = m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        // A reset to the same number of rows, e.g. three files replaced by three others, emits no
        // countChanged.
        if (m_rows.size() != before) {
            emit countChanged();
        }
        return;
    }
    // Rows are moved in even when equal, so each keeps the file pointer of the newest state.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool changed = !(rows[i] == m_rows[i]);
        m_rows[i] = std::move(rows[i]);
        if (changed) {
            const QModelIndex at = index(int(i));
            emit dataChanged(at, at, {TitleRole, IconRole, SelectedRole});
        }
    }
}

SessionListModel::SessionListModel(QObject* parent)
    : RowListModel(parent) {}

SessionListModel::~SessionListModel() = default;

void SessionListModel::setCubit(CourseContentCubit* cubit) {
    if (!cubits::course_content::followCubit(m_cubit, cubit, this, &SessionListModel::refresh)) {
        return;
    }
    // A list made now starts at the top: only later expansions scroll it.
    m_lastIndex = cubit ? cubit->state().selectedSessionIndex : std::nullopt;
    emit cubitChanged();
    refresh();
}

QVariant SessionListModel::rowData(int at, int role) const {
    const Row& row = m_rows[std::size_t(at)];
    switch (role) {
    case NumberRole:
        return row.number;
    case TitleRole:
        return row.title;
    case ExpandedRole:
        return row.expanded;
    case FilesRole:
        // Reading a role makes nothing observable change: the rows are made as they would have been.
        return QVariant::fromValue(const_cast<SessionListModel*>(this)->filesAt(at));
    default:
        return {};
    }
}

QHash<int, QByteArray> SessionListModel::roleNames() const {
    return {{NumberRole, "number"}, {TitleRole, "title"}, {ExpandedRole, "expanded"}, {FilesRole, "files"}};
}

void SessionListModel::toggle(int row) {
    if (const Row* tile = rowAt(m_rows, row); m_cubit && tile) {
        // Sends the session id, its position and the opposite of the tile's current expansion.
        m_cubit->selectedSession(tile->sessionId, row, !tile->expanded);
    }
}

SessionFilesModel* SessionListModel::filesAt(int at) {
    Row& row = m_rows[std::size_t(at)];
    // Parented to this list and filled at once from the holder's current state; with no holder it
    // stays empty until refresh updates it.
    if (!row.files) {
        row.files = new SessionFilesModel(m_cubit, this);
        if (m_cubit) {
            row.files->update(m_cubit->state(), at);
        }
    }
    return row.files;
}

void SessionListModel::clearRows() {
    for (Row& row : m_rows) {
        if (row.files) {
            // A delegate may still hold it until the list has let go of the rows.
            row.files->deleteLater();
        }
    }
    m_rows.clear();
}

void SessionListModel::refresh() {
    const CourseContentState* state = m_cubit ? &m_cubit->state() : nullptr;
    const auto* output = state ? state->output() : nullptr;
    const std::size_t count = output ? output->sessions.size() : 0;
    // A session is expanded when the state's set of selected sessions holds its id; with no set,
    // none is.
    const auto expanded = [state](qint64 id) {
        return state && state->selectedSessions && state->selectedSessions->contains(id);
    };

    bool sameSessions = count == m_rows.size();
    for (std::size_t i = 0; sameSessions && i < count; ++i) {
        // A session without an id counts as 0, so two answers whose sessions all lack ids compare
        // equal by position alone.
        sameSessions = output->sessions[i].id.value_or(0) == m_rows[i].sessionId;
    }
    if (!sameSessions) {
        beginResetModel();
        clearRows();
        m_rows.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const models::Session& session = output->sessions[i];
            Row row;
            row.sessionId = session.id.value_or(0);
            // Numbers follow position from 1: the third session reads "3".
            row.number = QString::number(i + 1);
            row.title = session.title.value_or(QString());
            row.expanded = expanded(row.sessionId);
            m_rows.push_back(std::move(row));
        }
        endResetModel();
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            Row& row = m_rows[i];
            const QString title = output->sessions[i].title.value_or(QString());
            const bool isExpanded = expanded(row.sessionId);
            // Only file models already made are updated; the others are built from the state the
            // first time they are asked for.
            if (row.files) {
                row.files->update(*state, int(i));
            }
            if (title != row.title || isExpanded != row.expanded) {
                row.title = title;
                row.expanded = isExpanded;
                const QModelIndex at = index(int(i));
                emit dataChanged(at, at, {TitleRole, ExpandedRole});
            }
        }
    }

    // The scroll fires only when the index changes, so a refetch with the same session leaves the
    // list where it is. An absent index is recorded but scrolls nothing. An index past the end is
    // clamped: with 4 rows, index 9 scrolls to row 3.
    const std::optional<int> index = state ? state->selectedSessionIndex : std::nullopt;
    if (index != m_lastIndex) {
        m_lastIndex = index;
        if (index && !m_rows.empty()) {
            emit scrollRequested(std::clamp(*index, 0, int(m_rows.size()) - 1));
        }
    }
}

} // namespace orvanta::screens::course_content
