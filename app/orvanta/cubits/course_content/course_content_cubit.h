#pragma once

#include "orvanta/cubits/course_content/course_content_state.h"
#include "orvanta/cubits/course_content/profile_summary.h"
#include "orvanta/cubits/cubit_services.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace orvanta::cubits::course_content {

// The state holder of one course content screen: loads the course's sessions and files, keeps the
// selected file, the expanded sessions and the drawer flag, and sends a file's two progress marks (in
// progress, read), each followed 300 ms later by a refetch that re-selects the same file.
//
// Marks and refetches are not serialised: each refetch re-selects by the id of whatever file is selected
// when its answer arrives, and the last answer to arrive wins. Once closed (the screen is removed) no late
// answer or timer reaches the state any more.
class CourseContentCubit : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::course_content::CourseContentState state READ state NOTIFY stateChanged)
    // The route's "course_content_id"; set once.
    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY courseIdChanged)

public:
    struct Collaborators {
        // The clock of its waits and the gateway repository, copied for every request so that each goes
        // through a repository object of its own.
        CubitServices services;
        // The profile state holder's checkAndGetProfileData.
        CheckAndGetProfileData checkAndGetProfileData;
        // The error toast.
        std::function<void(const QString&)> showError;
    };

    static constexpr std::chrono::milliseconds refetchDelay{300};
    // The failure text of an answer without a course.
    static const QString missingContentMessage;

    // With the application's collaborators, for the screen that declares it: it starts loading once the
    // declaration (with its course id) is complete.
    explicit CourseContentCubit(QObject* parent = nullptr);
    // Starts loading the course `courseId` at once.
    CourseContentCubit(QString courseId, Collaborators collaborators, QObject* parent = nullptr);
    ~CourseContentCubit() override;

    [[nodiscard]] const CourseContentState& state() const { return m_state; }
    [[nodiscard]] const QString& courseId() const { return m_courseId; }
    // The first call sets the id; any later one is refused with a warning.
    void setCourseId(const QString& courseId);

    // Loads the profile, then the course. The failure view's retry runs it again.
    Q_INVOKABLE void getData();
    // Asks the profile state holder for the learner's summary, copies its four values into the state and
    // gives whether the profile is loaded.
    QCoro::Task<bool> checkAndGetProfileData();
    // Shows `file` in the content area, closes the drawer and sends the mark the file calls for.
    void selectedSessionFile(SessionFilePtr file);
    // The file at `filePosition` of the session at `sessionPosition` of the current answer, for the
    // session list's rows; nothing when there is no such file.
    Q_INVOKABLE void selectedSessionFileAt(int sessionPosition, int filePosition);
    // Marks the file read, then refetches after 300 ms; nothing for an absent id or one of 0 or less.
    // Completes once the mark's answer (or its failure) has come; the refetch goes on by itself.
    QCoro::Task<> wasRead(std::optional<qint64> id);
    // The same for a view, which does not wait for the mark: `id` undefined or null is absent.
    Q_INVOKABLE void requestReadMark(const QVariant& id);
    // Fetches the course again and re-selects the selected file from the new answer.
    Q_INVOKABLE void updateData();
    // A session tile was expanded or collapsed; returns the content area to the course preview.
    Q_INVOKABLE void selectedSession(qint64 sessionId, int position, bool expanded);
    Q_INVOKABLE void toggleDrawer();
    Q_INVOKABLE void openDrawer();
    Q_INVOKABLE void closeDrawer();
    // The screen is going: nothing reaches the state any more.
    Q_INVOKABLE void close();

    [[nodiscard]] bool isClosed() const { return m_closed; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void stateChanged();
    void courseIdChanged();

private:
    void start();
    void emitState(const CourseContentState& next);
    void change(const CourseContentState::Change& change) { emitState(m_state.copyWith(change)); }
    QCoro::Task<> load();
    QCoro::Task<> markOnSelection(SessionFilePtr file);
    QCoro::Task<> refetchAfterMark();
    QCoro::Task<> refetch();

    Collaborators m_collaborators;
    QString m_courseId;
    bool m_courseIdSet = false;
    bool m_started = false;
    bool m_closed = false;
    CourseContentState m_state;
};

} // namespace orvanta::cubits::course_content
