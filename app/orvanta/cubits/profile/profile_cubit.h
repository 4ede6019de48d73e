#pragma once

#include "orvanta/cubits/profile/profile_state.h"

#include "orvanta/cubits/cubit_services.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace engine {
class FileDialogService;
}

namespace orvanta::cubits::profile {

// What checkAndGetProfileData gives the course content: the last three values come from the loaded
// learner record, never from the form, so edits that were not sent never reach it.
struct ProfileSummary {
    std::optional<QString> failureMessage;
    std::optional<QString> fullName;
    bool isLoaded = false;
    std::optional<QString> mobileNumber;
    std::optional<QString> nationalCode;
};

// The signed-in learner's profile: loads the record from the people service, holds the editable form
// with its messages, validates it as a whole, picks a new national-card image and sends the confirmed
// update. One instance belongs to the service locator; pages borrow it. Dropped (not closed) at sign-out:
// no late answer or timer reaches a dropped holder.
class ProfileCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ProfileCubit belongs to the service locator")
    Q_PROPERTY(orvanta::cubits::profile::ProfileState state READ state NOTIFY stateChanged)

public:
    // What it needs beyond the clock (the 30 ms settle after validation, the reload 1 s after an update)
    // and the repository (copied for each request) of its CubitServices.
    struct Collaborators {
        // The learner's people id: getUserModelSub.
        std::function<QString()> userModelSub;
        // The platform's open-file dialog, asked for when a file is picked; nothing when there is none.
        std::function<engine::FileDialogService*()> fileDialogs;
        // Opens the confirmation dialog for this holder over the current page.
        std::function<void(ProfileCubit&)> confirmUpdateProfileDialog;
        std::function<void(const QString&)> showError;
        std::function<void(const QString&)> showSuccess;
    };

    static constexpr std::chrono::milliseconds validationSettle{30};
    static constexpr std::chrono::milliseconds reloadAfterUpdate{1000};
    // A picked image larger than this is refused before it is read.
    static constexpr qint64 maxImageFileBytes = 50LL * 1024 * 1024;

    ProfileCubit(orvanta::cubits::CubitServices services, Collaborators collaborators,
                 QObject* parent = nullptr);

    [[nodiscard]] const ProfileState& state() const { return m_state; }

    // Loads the learner record and refills the form from it. Returns at once.
    Q_INVOKABLE void getData();
    // The same, for a caller that waits for it.
    QCoro::Task<> load();
    // Loads the record unless it is loaded, then gives the summary of the loaded record.
    QCoro::Task<ProfileSummary> checkAndGetProfileData();

    // Refills the form from the loaded record: clears every message and drops a picked image.
    Q_INVOKABLE void fillDataFromModel();
    // The same from `info`; nullptr takes the loaded record (which may be absent too).
    void fillDataFromModel(const PeopleInfo* info);
    // The profile page's refill each time it is built, unless an update runs: that update still reads
    // the form once its image is up, so the values the learner confirmed (and typed since) stay.
    Q_INVOKABLE void refillOnPageBuild();
    Q_INVOKABLE void clearAllFailureMessage();

    // Each sets its value and clears its own message, nothing else.
    Q_INVOKABLE void setNamePersian(const QString& value);
    Q_INVOKABLE void setLastNamePersian(const QString& value);
    Q_INVOKABLE void setNameEnglish(const QString& value);
    Q_INVOKABLE void setLastNameEnglish(const QString& value);
    Q_INVOKABLE void setTelephone(const QString& value);
    Q_INVOKABLE void setNationalCode(const QString& value);
    Q_INVOKABLE void setBirthDay(const QDateTime& value);
    Q_INVOKABLE void setFatherName(const QString& value);
    Q_INVOKABLE void setJob(const QString& value);
    Q_INVOKABLE void setFieldOfStudy(const QString& value);
    Q_INVOKABLE void setEmail(const QString& value);
    Q_INVOKABLE void setProvince(const QString& value);
    Q_INVOKABLE void setCity(const QString& value);
    Q_INVOKABLE void setPostalCode(const QString& value);
    Q_INVOKABLE void setAddressText(const QString& value);

    // Asks for a jpg or png image and takes it as the new national-card image. Returns at once.
    Q_INVOKABLE void pickFile();
    QCoro::Task<> runPickFile();

    // Validates the whole form, one state per failed check.
    void checkAllField();
    // Any of the sixteen messages present (an empty one counts).
    [[nodiscard]] bool hasAnyFailureMessage() const;

    // "ثبت" of the page: validates, waits 30 ms, then shows the error toast or the confirmation dialog.
    Q_INVOKABLE void openDialogForConfirmUpdateProfile();
    QCoro::Task<> runOpenDialogForConfirmUpdateProfile();

    // "ثبت" of the dialog: uploads a picked image, sends the update, and reloads 1 s after success.
    Q_INVOKABLE void updateProfileSubmit();
    QCoro::Task<> runUpdateProfileSubmit();

signals:
    void stateChanged();

private:
    void emitState(const ProfileState& next);
    void change(const ProfileState::Change& change) { emitState(m_state.copyWith(change)); }
    // The full update after a successful upload or without one; throws what the requests throw.
    QCoro::Task<> sendUpdate();

    orvanta::cubits::CubitServices m_services;
    Collaborators m_collaborators;
    ProfileState m_state;
    bool m_delivered = false;
};

// The learner's people id: the `sub` of the stored user record, or "" when no record is stored (or the
// token store is not open yet) or it has no `sub`.
QString getUserModelSub();

} // namespace orvanta::cubits::profile
