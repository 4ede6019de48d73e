/*
 * Holds the state of one course content screen. start runs once, either from the constructor that
 * takes an id or from QML's componentComplete, and calls getData. The load first awaits the
 * profile summary and then fetches the course content. Selecting a session file closes the drawer
 * and may send an in-progress or read mark to the gateway. After refetchDelay, a successful mark
 * is followed by a refetch that re-selects the same file from the new answer. Every coroutine
 * checks a QPointer after each await, because the object may be destroyed while it is suspended.
 * After close, emitState drops every state, and getData, updateData and wasRead return at once.
 */
#include "orvanta/cubits/course_content/course_content_cubit.h"

#include "orvanta/cubits/course_content/app_collaborators.h"
#include "orvanta/cubits/course_content/logging.h"
#include "orvanta/cubits/course_content/selection_mark.h"

#include "app_services/app_services.h"
#include "zentrel_network/clock.h"
#include "zentrel_network/http_exception_advanced.h"

#include <QPointer>

namespace orvanta::cubits::course_content {

const QString CourseContentCubit::missingContentMessage =
    QStringLiteral("مشکلی وجود دارد لطفا با پشتبانی تماس بگیرید");

namespace {

// An answer that has the course to show: its output and the output's course.
bool hasContent(const CourseContentModelPtr& model) {
    // Each level must be present. A model whose output has no course counts as missing content.
    return model && model->data && model->data->output && model->data->output->course;
}

} // namespace

CourseContentCubit::CourseContentCubit(QObject* parent)
    : QObject(parent)
    , m_collaborators(appCourseContentCollaborators(app_services::AppServices::instance())) {}

// This constructor starts the load at once. The parent-only constructor waits for
// componentComplete instead.
CourseContentCubit::CourseContentCubit(QString courseId, Collaborators collaborators, QObject* parent)
    : QObject(parent)
    , m_collaborators(std::move(collaborators))
    , m_courseId(std::move(courseId))
    , m_courseIdSet(true) {
    start();
}

CourseContentCubit::~CourseContentCubit() {
    close();
}

void CourseContentCubit::setCourseId(const QString& courseId) {
    // The id can be set only once. Setting the same id again does nothing quietly; a different id
    // is logged and ignored.
    if (m_courseIdSet) {
        if (courseId != m_courseId) {
            qCWarning(lcCourseContent, "the course id of a course content screen is set once");
        }
        return;
    }
    m_courseId = courseId;
    m_courseIdSet = true;
    emit courseIdChanged();
}

void CourseContentCubit::componentComplete() {
    start();
}

void CourseContentCubit::start() {
    // This guard makes the load start only once, whichever of the two paths calls start first.
    if (m_started) {
        return;
    }
    m_started = true;
    getData();
}

void CourseContentCubit::emitState(const CourseContentState& next) {
    // Once closed, the held state stays fixed, even for coroutines that are still suspended.
    if (m_closed || next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

void CourseContentCubit::getData() {
    if (m_closed) {
        return;
    }
    load();
}

QCoro::Task<> CourseContentCubit::load() {
    // The loading status is set before the profile await, so the view shows loading during the
    // whole wait.
    change({.status = Status::loading});
    QPointer<CourseContentCubit> self(this);
    try {
        const bool profileLoaded = co_await checkAndGetProfileData();
        // The object was destroyed during the await, so the coroutine stops without touching any
        // member.
        if (!self) {
            co_return;
        }
        if (!profileLoaded) {
            // The message is the profile's own, just copied.
            change({.status = Status::failure});
            co_return;
        }
        const bloc_repository::BlocRepository repository = m_collaborators.services.repository();
        const CourseContentModelPtr model = co_await repository.getCourseContent(m_courseId);
        if (!self) {
            co_return;
        }
        if (!hasContent(model)) {
            change({.status = Status::failure});
            // This message replaces the profile's failure message that was copied in by
            // checkAndGetProfileData.
            change({.failureMessage = missingContentMessage});
            co_return;
        }
        change({.status = Status::loaded, .courseContentModel = model});
    } catch (const zentrel_network::HttpExceptionAdvanced& error) {
        if (self) {
            change({.status = Status::failure});
            // The request error's Persian or server text becomes the failure message.
            change({.failureMessage = error.toPersianMessageOrServerMessage()});
        }
    } catch (...) {
        // Not a request error: the failure view shows the message it had, or its own text.
        if (self) {
            change({.status = Status::failure});
        }
    }
}

QCoro::Task<bool> CourseContentCubit::checkAndGetProfileData() {
    QPointer<CourseContentCubit> self(this);
    const ProfileSummary summary = co_await m_collaborators.checkAndGetProfileData();
    if (!self) {
        co_return false;
    }
    // The profile's values are copied whether or not the profile loaded, so the failure view can
    // show the profile's message.
    change({.failureMessage = summary.failureMessage,
            .fullName = summary.fullName,
            .mobileNumber = summary.mobileNumber,
            .nationalCode = summary.nationalCode});
    co_return summary.isLoaded;
}

void CourseContentCubit::selectedSessionFile(SessionFilePtr file) {
    if (m_closed || !file) {
        return;
    }
    change({.selectedSessionFile = file});
    // Any selection also closes the drawer.
    closeDrawer();
    // The task is not awaited; the mark and any refetch go on by themselves.
    markOnSelection(m_state.selectedSessionFile);
}

void CourseContentCubit::selectedSessionFileAt(int sessionPosition, int filePosition) {
    const models::course_content_model::Output* output = m_state.output();
    // The bounds check guards both positions. For example, with 2 sessions, position 2 or -1
    // returns without any change.
    if (!output || sessionPosition < 0 || sessionPosition >= int(output->sessions.size())) {
        return;
    }
    const auto& files = output->sessions[std::size_t(sessionPosition)].sessionFiles;
    if (filePosition < 0 || filePosition >= int(files.size())) {
        return;
    }
    // The file keeps its answer alive for as long as it is selected.
    selectedSessionFile(SessionFilePtr(m_state.courseContentModel, &files[std::size_t(filePosition)]));
}

QCoro::Task<> CourseContentCubit::markOnSelection(SessionFilePtr file) {
    // A file without a markable id gets no mark of either kind.
    const std::optional<qint64> id = file ? markableId(*file) : std::nullopt;
    if (!id) {
        co_return;
    }
    switch (selectionMark(*file)) {
    case SelectionMark::none:
        co_return;
    case SelectionMark::read:
        // The read mark runs on its own and is not awaited.
        wasRead(id);
        co_return;
    case SelectionMark::inProgress:
        break;
    }
    QPointer<CourseContentCubit> self(this);
    try {
        const bloc_repository::BlocRepository repository = m_collaborators.services.repository();
        co_await repository.courseSessionFileInProgress(*id);
    } catch (const zentrel_network::HttpExceptionAdvanced& error) {
        // The selection stays; no refetch follows.
        if (self && !m_closed && m_collaborators.showError) {
            m_collaborators.showError(error.toPersianMessageOrServerMessage());
        }
        co_return;
    } catch (...) {
        co_return;
    }
    if (self) {
        // Awaited here, unlike in wasRead, so this task ends only after the refetch.
        co_await refetchAfterMark();
    }
}

void CourseContentCubit::requestReadMark(const QVariant& id) {
    // A null or invalid id is passed on as none, and wasRead ignores it.
    if (!id.isValid() || id.isNull()) {
        wasRead(std::optional<qint64>());
        return;
    }
    bool isNumber = false;
    const qint64 value = id.toLongLong(&isNumber);
    // A number, or text such as "12", becomes 12; text such as "abc" becomes none.
    wasRead(isNumber ? std::optional<qint64>(value) : std::nullopt);
}

QCoro::Task<> CourseContentCubit::wasRead(std::optional<qint64> id) {
    // An id of 0 or less names no file of the gateway's: no mark anywhere.
    if (m_closed || !id || *id <= 0) {
        co_return;
    }
    QPointer<CourseContentCubit> self(this);
    try {
        const bloc_repository::BlocRepository repository = m_collaborators.services.repository();
        co_await repository.courseSessionFileReadCompleted(*id);
    } catch (...) {
        // A failed read mark is not reported.
        co_return;
    }
    if (self) {
        // Not awaited: the mark is sent; the refetch that shows it follows on its own.
        refetchAfterMark();
    }
}

QCoro::Task<> CourseContentCubit::refetchAfterMark() {
    QPointer<CourseContentCubit> self(this);
    // The wait uses the collaborators' clock, and the object may be destroyed or closed before it
    // ends.
    co_await m_collaborators.services.clock().sleep(refetchDelay);
    if (!self || m_closed) {
        co_return;
    }
    updateData();
}

void CourseContentCubit::updateData() {
    if (m_closed) {
        return;
    }
    refetch();
}

QCoro::Task<> CourseContentCubit::refetch() {
    QPointer<CourseContentCubit> self(this);
    CourseContentModelPtr model;
    try {
        const bloc_repository::BlocRepository repository = m_collaborators.services.repository();
        // m_courseId is read when the refetch runs, so it always asks for the screen's one course.
        model = co_await repository.getCourseContent(m_courseId);
    } catch (...) {
        // A failed refetch leaves the state as it was.
        co_return;
    }
    // An answer without the course would blank the screen under the learner: the previous one stays.
    if (!self || !hasContent(model)) {
        co_return;
    }
    change({.status = Status::loaded, .courseContentModel = model});

    // Re-select the selected file from the new answer, so the views see its new progress. Only a file
    // that has an id is looked for: a selection without one would match an unrelated file without one.
    const SessionFilePtr selected = m_state.selectedSessionFile;
    // No selection, or a selected file without an id, leaves the selection pointing into the
    // previous answer, which it keeps alive.
    if (!selected || !selected->id) {
        co_return;
    }
    for (const models::Session& session : model->data->output->sessions) {
        for (const models::SessionFile& file : session.sessionFiles) {
            // The loop does not stop at the first match, so if two files share an id, the last one
            // is selected.
            if (file.id == selected->id) {
                change({.selectedSessionFile = SessionFilePtr(model, &file)});
            }
        }
    }
}

void CourseContentCubit::selectedSession(qint64 sessionId, int position, bool expanded) {
    // An absent list is treated as empty.
    QList<qint64> sessions = m_state.selectedSessions.value_or(QList<qint64>());
    if (expanded) {
        // No duplicate check is made: expanding the same id twice lists it twice, and each
        // collapse removes one copy.
        sessions.append(sessionId);
        change({.selectedSessionIndex = std::optional<int>(position)});
    } else {
        sessions.removeOne(sessionId);
        change({.selectedSessionIndex = std::optional<int>()});
    }
    // Any expand or collapse clears the selected file.
    change({.selectedSessionFile = SessionFilePtr(), .selectedSessions = sessions});
}

void CourseContentCubit::toggleDrawer() {
    change({.isDrawerOpen = !m_state.isDrawerOpen});
}

void CourseContentCubit::openDrawer() {
    change({.isDrawerOpen = true});
}

void CourseContentCubit::closeDrawer() {
    change({.isDrawerOpen = false});
}

void CourseContentCubit::close() {
    // close only sets the flag; coroutines that are still suspended run on, but their later states
    // are dropped.
    m_closed = true;
}

} // namespace orvanta::cubits::course_content
