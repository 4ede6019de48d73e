#pragma once

#include "orvanta/cubits/send_practice/send_practice_state.h"

#include "orvanta/cubits/bloc_repository/bloc_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

namespace zentrel_network {
class Clock;
}

namespace orvanta::cubits::course_content {
class CourseContentCubit;
}

namespace orvanta::cubits::send_practice {

// The homework form of one item and its send: the file is uploaded to the file service first, then the
// homework is submitted with the stored file's address; 200 ms after a successful send the course is
// fetched again (so the view shows the gateway's new homework values) and the form closes and empties.
//
// The busy status is the only guard against a second send; after a successful send it lasts until the
// form has closed. Leaving the item does not stop a running
// send: its requests finish and its toast shows; its state changes go nowhere.
class SendPracticeCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the homework view")
    Q_PROPERTY(orvanta::cubits::send_practice::SendPracticeState state READ state NOTIFY stateChanged)

public:
    // A file the learner chose in the open dialog.
    struct ChosenFile {
        QString path;
        QString name; // empty when the platform gives none
    };

    struct Collaborators {
        // Copied for every request.
        bloc_repository::BlocRepository repository;
        zentrel_network::Clock* clock = nullptr;
        // The platform's open dialog, accepting any file; nothing when the learner cancels.
        std::function<QCoro::Task<std::optional<ChosenFile>>()> openFile;
        // The error and success toasts.
        std::function<void(const QString&)> showError;
        std::function<void(const QString&)> showSuccess;
    };

    static constexpr std::chrono::milliseconds refetchDelay{200};
    static const QString fileRequiredMessage;
    static const QString sentMessage;
    static const QString failureMessage;

    SendPracticeCubit(course_content::CourseContentCubit* courseContent, qint64 selectedSessionFileId,
                      Collaborators collaborators, QObject* parent = nullptr);
    ~SendPracticeCubit() override;

    [[nodiscard]] const SendPracticeState& state() const { return m_state; }

    // Opens the form and clears the red frame.
    Q_INVOKABLE void showForm();
    // Closes and empties the form; nothing while a send runs.
    Q_INVOKABLE void closeForm();
    Q_INVOKABLE void setDescription(const QString& text);
    // Lets the learner pick one file of any kind; a cancelled dialog or a file that cannot be read keeps
    // the earlier pick.
    Q_INVOKABLE void pickFile();
    // Uploads the picked file and submits the homework; without a file, the error toast and the red frame.
    Q_INVOKABLE void uploadFileAndSendPractice();
    // The view is going: nothing reaches the state any more.
    void close() { m_closed = true; }

signals:
    void stateChanged();

private:
    QCoro::Task<> pick();
    QCoro::Task<> send();
    // The form closed and emptied, the send over.
    void closeAndEmpty();
    void change(const SendPracticeState::Change& change);

    QPointer<course_content::CourseContentCubit> m_courseContent;
    Collaborators m_collaborators;
    SendPracticeState m_state;
    bool m_closed = false;
};

// The application's collaborators: the registered client, the application's clock, the platform's open
// dialog and the toasts.
SendPracticeCubit::Collaborators appSendPracticeCollaborators();

} // namespace orvanta::cubits::send_practice
