#pragma once

#include "orvanta/cubits/enter_online_course_room/enter_online_course_room_state.h"

#include "orvanta/cubits/bloc_repository/bloc_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvanta::cubits::enter_online_course_room {

// Takes the learner into an online class: asks the gateway for the class's login address and hands it to
// the default browser, where the class takes place. One request at a time per view, whichever entry asks.
//
// A request still running when the view (and with it this holder) goes away still opens the browser
// and shows its error toast when its answer comes; its state changes go nowhere.
class EnterOnlineCourseRoomCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the view that provides it")
    Q_PROPERTY(orvanta::cubits::enter_online_course_room::EnterOnlineCourseRoomState state READ state NOTIFY
                   stateChanged)

public:
    struct Collaborators {
        // Copied for every request.
        bloc_repository::BlocRepository repository;
        // Hands an address to the default browser without waiting; only http(s) addresses go through.
        std::function<void(std::optional<QString>)> openBrowser;
        // The error toast.
        std::function<void(const QString&)> showError;
    };

    EnterOnlineCourseRoomCubit(qint64 courseId, Collaborators collaborators, QObject* parent = nullptr);
    ~EnterOnlineCourseRoomCubit() override;

    [[nodiscard]] const EnterOnlineCourseRoomState& state() const { return m_state; }

    // Asks for the room of the entry (session file, session) and opens it in the browser; nothing while
    // a request runs.
    void openRoom(qint64 courseSessionFileId, qint64 courseSessionId);
    // The view is going: nothing reaches the state any more.
    void close() { m_closed = true; }

signals:
    void stateChanged();

private:
    QCoro::Task<> request(qint64 courseSessionFileId, qint64 courseSessionId);
    void change(const EnterOnlineCourseRoomState::Change& change);

    Collaborators m_collaborators;
    EnterOnlineCourseRoomState m_state;
    bool m_closed = false;
};

// The application's collaborators: the registered client, the browser hand-off and the error toast.
EnterOnlineCourseRoomCubit::Collaborators appEnterOnlineCourseRoomCollaborators();

} // namespace orvanta::cubits::enter_online_course_room
