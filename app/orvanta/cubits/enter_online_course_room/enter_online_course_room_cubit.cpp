/*
 * Runs the request for a class's login address. openRoom marks the asking entry as loading and
 * starts request without awaiting it. request waits for the repository, hands the address to the
 * browser, then sets loaded or failure and clears the entry ids. change is the only writer of the
 * state; it drops any change after close and any change that equals the current state.
 */
#include "orvanta/cubits/enter_online_course_room/enter_online_course_room_cubit.h"

#include "orvanta/utils/open_default_browser.h"

#include "zentrel_network/http_exception_advanced.h"
#include "zentrel_snakebar/snackbar.h"

#include <QPointer>

namespace orvanta::cubits::enter_online_course_room {

EnterOnlineCourseRoomCubit::EnterOnlineCourseRoomCubit(qint64 courseId, Collaborators collaborators,
                                                       QObject* parent)
    : QObject(parent)
    , m_collaborators(std::move(collaborators)) {
    m_state.courseId = courseId;
}

EnterOnlineCourseRoomCubit::~EnterOnlineCourseRoomCubit() {
    close();
}

void EnterOnlineCourseRoomCubit::change(const EnterOnlineCourseRoomState::Change& change) {
    const EnterOnlineCourseRoomState next = m_state.copyWith(change);
    // After close, no change emits stateChanged; a copy equal to the current state emits nothing
    // either.
    if (m_closed || next == m_state) {
        return;
    }
    m_state = next;
    emit stateChanged();
}

void EnterOnlineCourseRoomCubit::openRoom(qint64 courseSessionFileId, qint64 courseSessionId) {
    // A second openRoom while a request is running is ignored, whichever entry asks.
    if (m_closed || m_state.isLoading()) {
        return;
    }
    // Status and ids are set together, so only this entry shows its spinner. For example,
    // openRoom(7, 3) gives loading with file 7 and session 3, and isBusy(7, 3) is then true.
    change({.status = Status::loading,
            .courseSessionFileId = courseSessionFileId,
            .courseSessionId = courseSessionId});
    request(courseSessionFileId, courseSessionId);
}

QCoro::Task<> EnterOnlineCourseRoomCubit::request(qint64 courseSessionFileId, qint64 courseSessionId) {
    // What the request needs after its answer is its own: this holder may be gone by then.
    const Collaborators collaborators = m_collaborators;
    const qint64 courseId = m_state.courseId;
    // The QPointer turns null if the holder is destroyed, and each self-> call below checks it
    // first.
    QPointer<EnterOnlineCourseRoomCubit> self(this);
    // Both ids are named as absent, so copyWith clears them instead of keeping them.
    const EnterOnlineCourseRoomState::Change cleared{.courseSessionFileId = std::optional<qint64>(),
                                                     .courseSessionId = std::optional<qint64>()};
    try {
        const auto model = co_await collaborators.repository.openEnterRoomClass(courseId, courseSessionFileId,
                                                                                courseSessionId);
        // The browser opens through the copied collaborators, so it opens even if the holder is
        // gone. It opens only when the answer carries data.
        if (model && model->data && collaborators.openBrowser) {
            collaborators.openBrowser(model->data->loginUrl);
        }
        if (self) {
            // Loaded is set even when the answer brought no address.
            auto loaded = cleared;
            loaded.status = Status::loaded;
            self->change(loaded);
        }
    } catch (const zentrel_network::HttpExceptionAdvanced& error) {
        if (self) {
            auto failed = cleared;
            failed.status = Status::failure;
            self->change(failed);
        }
        // The toast is shown whether or not the holder still exists.
        if (collaborators.showError) {
            collaborators.showError(error.toPersianMessageOrServerMessage());
        }
    } catch (...) {
        // Not a request error: no toast; the learner presses again.
        if (self) {
            auto failed = cleared;
            failed.status = Status::failure;
            self->change(failed);
        }
    }
}

EnterOnlineCourseRoomCubit::Collaborators appEnterOnlineCourseRoomCollaborators() {
    // The browser lambda forwards the address unchanged, whether it is present or absent.
    return {bloc_repository::BlocRepository(),
            [](std::optional<QString> address) { utils::openDefaultBrowser(std::move(address)); },
            [](const QString& message) {
                zentrel_snakebar::Snackbar::showError(message);
            }};
}

} // namespace orvanta::cubits::enter_online_course_room
