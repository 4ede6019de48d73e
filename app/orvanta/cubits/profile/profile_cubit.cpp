/*
 * Runs the learner profile page: loading the record, filling an editable form from it, picking a
 * national-card image, validating every field and sending the update. Every step writes through
 * change() with a ProfileState::Change naming only the fields it sets, and emitState then decides
 * whether listeners hear of it. The coroutines keep a QPointer to the holder and stop after each
 * await if the holder is gone. Learner feedback goes through the optional showError, showSuccess
 * and dialog collaborators, each called only when set.
 */
#include "orvanta/cubits/profile/profile_cubit.h"

#include "orvanta/cubits/profile/logging.h"
#include "orvanta/cubits/profile/profile_messages.h"

#include "engine/services/file_dialog_service.h"
#include "orvanta/utils/validator.h"
#include "zentrel_network/clock.h"
#include "zentrel_network/http_exception_advanced.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace orvanta::cubits::profile {

namespace {

using orvanta::utils::validator;
using zentrel_network::HttpExceptionAdvanced;

// Out of the coroutines: g++ 12 cannot compile literals or brace lists in some of their expressions.
const QStringList imageFilters{QStringLiteral("images (*.jpg *.png)")};
// The upload name used when the picked file's name is absent or empty.
const QString unnamedFile = QStringLiteral("file");

// The picked file's bytes, read off the event loop; nothing when it cannot be read whole.
std::optional<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives nothing, which runPickFile reports as the general error.
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // A read error part-way would leave partial bytes, so any error after readAll discards them.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// Off the event loop; started outside the coroutine, where g++ 12 cannot compile QtConcurrent::run.
QFuture<std::optional<QByteArray>> readInBackground(const QString& path) {
    return QtConcurrent::run(readWhole, path);
}

// An upload answer without a stored file: the update cannot name an image.
class NoStoredFile : public std::exception {
public:
    // runUpdateProfileSubmit logs this text and shows the learner the general error instead.
    [[nodiscard]] const char* what() const noexcept override { return "the upload stored no file"; }
};

} // namespace

ProfileCubit::ProfileCubit(orvanta::cubits::CubitServices services, Collaborators collaborators,
                           QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_collaborators(std::move(collaborators)) {}

void ProfileCubit::emitState(const ProfileState& next) {
    // The first state always goes out, even one equal to the default, so listeners get at least
    // one stateChanged.
    if (m_delivered && next == m_state) {
        return;
    }
    m_state = next;
    m_delivered = true;
    emit stateChanged();
}

// ---- load ----

void ProfileCubit::getData() {
    load();
}

QCoro::Task<> ProfileCubit::load() {
    QPointer<ProfileCubit> self(this);
    change({.status = Status::loading});
    // The repository is copied before the await, so the request does not reach back into the
    // holder's members while it runs.
    const bloc_repository::BlocRepository repository = m_services.repository();
    // Without a userModelSub collaborator, the profile is requested with an empty id.
    const QString peopleId = m_collaborators.userModelSub ? m_collaborators.userModelSub() : QString();
    ProfileModelPointer answer;
    try {
        answer = co_await repository.getProfile(peopleId);
    } catch (const HttpExceptionAdvanced& error) {
        // The holder may have been destroyed while the request ran; then nothing of it is touched.
        if (!self) {
            co_return;
        }
        // Two states in turn, matching the shared load rule: failure first, then the request's
        // message.
        change({.status = Status::failure});
        change({.failureMessage = error.toPersianMessageOrServerMessage()});
        co_return;
    } catch (const std::exception& error) {
        // Not a request error: the failure view keeps the earlier message (or its own default text).
        qCWarning(lcProfile) << "the learner record could not be loaded:" << error.what();
        if (self) {
            change({.status = Status::failure});
        }
        co_return;
    }
    if (!self) {
        co_return;
    }
    // An answer that arrives but lacks data or peopleInfo counts as a failure and leaves the
    // message untouched.
    if (!answer || !answer->data || !answer->data->peopleInfo) {
        qCWarning(lcProfile) << "the answer holds no learner record";
        change({.status = Status::failure});
        co_return;
    }
    change({.status = Status::loaded, .profileModel = answer});
    // The form is filled from the record just stored, with every earlier field message cleared.
    fillDataFromModel(&*answer->data->peopleInfo);
}

QCoro::Task<ProfileSummary> ProfileCubit::checkAndGetProfileData() {
    QPointer<ProfileCubit> self(this);
    // Loads only when the state is not loaded yet; an already loaded profile is summarised without
    // a request.
    if (m_state.status != Status::loaded) {
        co_await load();
        if (!self) {
            // A holder destroyed during the load yields a default summary.
            co_return ProfileSummary{};
        }
    }
    ProfileSummary summary;
    summary.failureMessage = m_state.failureMessage;
    // After a failed load, isLoaded is false and the name fields keep the summary's defaults, with
    // the failure message carried over.
    summary.isLoaded = m_state.status == Status::loaded;
    if (const PeopleInfo* info = m_state.loadedPeopleInfo()) {
        summary.fullName = info->fullName;
        summary.mobileNumber = info->mobile;
        summary.nationalCode = info->nationalCode;
    }
    co_return summary;
}

// ---- the form ----

void ProfileCubit::fillDataFromModel() {
    fillDataFromModel(nullptr);
}

void ProfileCubit::fillDataFromModel(const PeopleInfo* info) {
    // The answer the record belongs to is held by the caller or by every state emitted below.
    const PeopleInfo* record = info ? info : m_state.loadedPeopleInfo();
    // Messages are cleared first, so a refill never shows a check result for values it replaced.
    clearAllFailureMessage();
    if (!record) {
        // With no loaded record, every form value and all three image fields are set absent,
        // emptying the form.
        change({.namePersian = absent,
                .lastNamePersian = absent,
                .nameEnglish = absent,
                .lastNameEnglish = absent,
                .telephone = absent,
                .nationalCode = absent,
                .birthDate = absent,
                .fatherName = absent,
                .job = absent,
                .fieldOfStudy = absent,
                .email = absent,
                .province = absent,
                .city = absent});
        change({.postalCode = absent, .addressText = absent});
        change({.nationalCardImageBinaryFile = absent,
                .nationalCardImageFileName = absent,
                .nationalCardImageUrl = absent});
        return;
    }
    change({.namePersian = record->firstName,
            .lastNamePersian = record->lastName,
            .nameEnglish = record->enFirstName,
            .lastNameEnglish = record->enLastName,
            .telephone = record->telephone,
            .nationalCode = record->nationalCode,
            .birthDate = record->birthDate,
            .fatherName = record->fatherName,
            .job = record->job,
            .fieldOfStudy = record->fieldOfStudy,
            .email = record->email,
            .province = record->province,
            .city = record->city});
    // A record without an address empties the postal code and address text rather than keeping
    // earlier input.
    if (record->address) {
        change({.postalCode = record->address->postalCode, .addressText = record->address->addressText});
    } else {
        change({.postalCode = absent, .addressText = absent});
    }
    // Any picked image is dropped; the form goes back to the record's stored image address.
    change({.nationalCardImageBinaryFile = absent,
            .nationalCardImageFileName = absent,
            .nationalCardImageUrl = record->nationalCodeImage});
}

void ProfileCubit::refillOnPageBuild() {
    // While the state reports updating, the form is not refilled, so a page rebuild keeps what is
    // being sent.
    if (m_state.updating()) {
        return;
    }
    fillDataFromModel(nullptr);
}

void ProfileCubit::clearAllFailureMessage() {
    ProfileState::Change clear;
// Expands once per entry of ORVANTA_PROFILE_FAILURE_MESSAGES, setting each of those messages
// absent in one change.
#define ORVANTA_PROFILE_CLEAR_MESSAGE(name, type) clear.name = absent;
    ORVANTA_PROFILE_FAILURE_MESSAGES(ORVANTA_PROFILE_CLEAR_MESSAGE)
#undef ORVANTA_PROFILE_CLEAR_MESSAGE
    change(clear);
}

// Each setter stores the new value and clears only that field's own message; for example, setJob
// sets job and sets jobFailureMessage absent, and other messages stay.
#define ORVANTA_PROFILE_SETTER(setter, field, type)                                                          \
    void ProfileCubit::setter(const type& value) {                                                           \
        ProfileState::Change edit;                                                                           \
        edit.field = value;                                                                                  \
        edit.field##FailureMessage = absent;                                                                 \
        change(edit);                                                                                        \
    }
ORVANTA_PROFILE_SETTER(setNamePersian, namePersian, QString)
ORVANTA_PROFILE_SETTER(setLastNamePersian, lastNamePersian, QString)
ORVANTA_PROFILE_SETTER(setNameEnglish, nameEnglish, QString)
ORVANTA_PROFILE_SETTER(setLastNameEnglish, lastNameEnglish, QString)
ORVANTA_PROFILE_SETTER(setTelephone, telephone, QString)
ORVANTA_PROFILE_SETTER(setNationalCode, nationalCode, QString)
ORVANTA_PROFILE_SETTER(setBirthDay, birthDate, QDateTime)
ORVANTA_PROFILE_SETTER(setFatherName, fatherName, QString)
ORVANTA_PROFILE_SETTER(setJob, job, QString)
ORVANTA_PROFILE_SETTER(setFieldOfStudy, fieldOfStudy, QString)
ORVANTA_PROFILE_SETTER(setEmail, email, QString)
ORVANTA_PROFILE_SETTER(setProvince, province, QString)
ORVANTA_PROFILE_SETTER(setCity, city, QString)
ORVANTA_PROFILE_SETTER(setPostalCode, postalCode, QString)
ORVANTA_PROFILE_SETTER(setAddressText, addressText, QString)
#undef ORVANTA_PROFILE_SETTER

// ---- the national-card image ----

void ProfileCubit::pickFile() {
    runPickFile();
}

QCoro::Task<> ProfileCubit::runPickFile() {
    QPointer<ProfileCubit> self(this);
    // fileDialogs is a provider, so a missing provider and one that returns null are treated
    // alike.
    engine::FileDialogService* dialogs =
        m_collaborators.fileDialogs ? m_collaborators.fileDialogs() : nullptr;
    if (!dialogs) {
        qCWarning(lcProfile) << "no open-file dialog is available";
        if (m_collaborators.showError) {
            // Without a dialog, the learner sees the general error text rather than nothing.
            m_collaborators.showError(messages::somethingWentWrong);
        }
        co_return;
    }
    const std::optional<engine::FileDialogService::PickedFile> picked =
        co_await dialogs->openFile(QString(), imageFilters);
    // A cancelled dialog gives nothing and ends the pick silently.
    if (!self || !picked) {
        co_return;
    }
    // A file too large to hold is refused before a byte of it is read.
    const QFileInfo info(picked->path);
    if (info.size() > maxImageFileBytes) {
        if (m_collaborators.showError) {
            m_collaborators.showError(messages::imageTooLarge);
        }
        co_return;
    }
    // The coroutine resumes when the background read's future completes, and the holder is checked
    // again because the read may outlast the page.
    const std::optional<QByteArray> bytes = co_await readInBackground(picked->path);
    if (!self) {
        co_return;
    }
    // The size is checked again on the bytes actually read, since the file may have grown after
    // the first check; an unreadable file shows the general error instead.
    if (!bytes || bytes->size() > maxImageFileBytes) {
        if (m_collaborators.showError) {
            m_collaborators.showError(bytes ? messages::imageTooLarge : messages::somethingWentWrong);
        }
        co_return;
    }
    // The dialog's own name wins; an empty one falls back to the file name taken from the path.
    const QString name = picked->name.isEmpty() ? info.fileName() : picked->name;
    change({.nationalCardImageBinaryFile = *bytes});
    change({.nationalCardImageFileName = name});
    // A newly picked image removes the message saying no card image was given.
    change({.nationalCardImageFailureMessage = absent});
}

// ---- validation ----

void ProfileCubit::checkAllField() {
    // Each failed check sets one message in a state of its own; a later check of the same value
    // replaces an earlier message.
    const auto fail = [this](FieldChange<OptionalText> ProfileState::Change::*message, const QString& text) {
        ProfileState::Change set;
        set.*message = text;
        change(set);
    };
    const auto missing = [](const OptionalText& value) {
        // A value is missing when it is absent or is empty text.
        return !value || value->isEmpty();
    };
    using C = ProfileState::Change;
    const ProfileState& s = m_state;

    // Format checks, in the form's order: the value, its message, whether the value passes, and what the
    // message says when it does not.
    using Passes = bool (*)(const OptionalText&);
    // Captureless lambdas convert to the plain function pointer Passes, so one table can hold
    // every rule.
    const Passes persian = [](const OptionalText& value) {
        return validator.isOnlyPersianAlphabetCharacter(value);
    };
    const Passes latin = [](const OptionalText& value) {
        return validator.isOnlyEnglishAlphabetCharacter(value);
    };
    const Passes lettersOnly = [](const OptionalText& value) {
        return validator.isOnlyAlphabetCharacterAndDenyNumber(value);
    };
    struct FormatCheck {
        const OptionalText ProfileStateFields::*value;
        FieldChange<OptionalText> C::*message;
        Passes passes;
        // A reference is enough because the table lives only within this call and the message
        // texts it names outlive it.
        const QString& text;
    };
    const FormatCheck formatChecks[] = {
        {&ProfileStateFields::namePersian, &C::namePersianFailureMessage, persian, messages::persianLetters},
        {&ProfileStateFields::lastNamePersian, &C::lastNamePersianFailureMessage, persian,
         messages::persianLetters},
        {&ProfileStateFields::nameEnglish, &C::nameEnglishFailureMessage, latin, messages::latinLetters},
        {&ProfileStateFields::lastNameEnglish, &C::lastNameEnglishFailureMessage, latin,
         messages::latinLetters},
        {&ProfileStateFields::nationalCode, &C::nationalCodeFailureMessage,
         [](const OptionalText& value) {
             // An absent national code is checked as empty text.
             return orvanta::utils::isValidNationalCode(value.value_or(QString()));
         },
         messages::nationalCode},
        {&ProfileStateFields::telephone, &C::telephoneFailureMessage,
         [](const OptionalText& value) {
             const QString telephone = value.value_or(QString());
             // Needs at least eight characters and a leading 0: 02112345 passes, while 12345678
             // fails.
             return telephone.size() >= 8 && telephone.startsWith(u'0');
         },
         messages::telephone},
        {&ProfileStateFields::fatherName, &C::fatherNameFailureMessage, persian, messages::persianLetters},
        {&ProfileStateFields::job, &C::jobFailureMessage, lettersOnly, messages::lettersOnly},
        {&ProfileStateFields::fieldOfStudy, &C::fieldOfStudyFailureMessage, lettersOnly,
         messages::lettersOnly},
        // The e-mail address is optional: only one that is there must be well formed.
        {&ProfileStateFields::email, &C::emailFailureMessage,
         [](const OptionalText& value) {
             return !value || value->isEmpty() || validator.emailValidation(value);
         },
         messages::email},
        {&ProfileStateFields::province, &C::provinceFailureMessage, persian, messages::persianLetters},
        {&ProfileStateFields::city, &C::cityFailureMessage, persian, messages::persianLetters},
        {&ProfileStateFields::postalCode, &C::postalCodeFailureMessage,
         [](const OptionalText& value) {
             const QString postalCode = value.value_or(QString());
             // Needs ten or more characters without a leading 0: 1234567890 passes, while
             // 0123456789 fails.
             return postalCode.size() >= 10 && !postalCode.startsWith(u'0');
         },
         messages::postalCode},
        // An address in Latin letters only is refused; any other text passes.
        {&ProfileStateFields::addressText, &C::addressTextFailureMessage,
         [](const OptionalText& value) { return !validator.isOnlyEnglishAlphabetCharacter(value); },
         messages::persianLetters},
    };
    for (const FormatCheck& check : formatChecks) {
        // Absent and empty values go through these checks too; whether one fails depends on its
        // rule, and only the e-mail rule lets emptiness pass on purpose.
        if (!check.passes(s.*check.value)) {
            fail(check.message, check.text);
        }
    }
    const PeopleInfo* record = s.loadedPeopleInfo();
    // The card counts as given when the loaded record has an image address, or when bytes and a
    // non-empty file name were picked.
    const bool imageOnRecord = record && !missing(record->nationalCodeImage);
    const bool imagePicked = s.nationalCardImageBinaryFile && !missing(s.nationalCardImageFileName);
    if (!imageOnRecord && !imagePicked) {
        fail(&C::nationalCardImageFailureMessage, messages::nationalCard);
    }

    // Required values, after every format check.
    const std::pair<const OptionalText ProfileStateFields::*, FieldChange<OptionalText> C::*>
        requiredTexts[] = {
            {&ProfileStateFields::namePersian, &C::namePersianFailureMessage},
            {&ProfileStateFields::lastNamePersian, &C::lastNamePersianFailureMessage},
            {&ProfileStateFields::nameEnglish, &C::nameEnglishFailureMessage},
            {&ProfileStateFields::lastNameEnglish, &C::lastNameEnglishFailureMessage},
            {&ProfileStateFields::telephone, &C::telephoneFailureMessage},
            {&ProfileStateFields::nationalCode, &C::nationalCodeFailureMessage},
        };
    // Each of these six fails as required when it is absent or empty.
    for (const auto& [value, message] : requiredTexts) {
        if (missing(m_state.*value)) {
            fail(message, messages::required);
        }
    }
    // Only an absent birth date counts as missing; an invalid date passes here and sendUpdate
    // leaves it out.
    if (!m_state.birthDate) {
        fail(&C::birthDateFailureMessage, messages::required);
    }
    // The father's name and the field of study are required only when absent: an emptied field keeps
    // its format message.
    if (!m_state.fatherName) {
        fail(&C::fatherNameFailureMessage, messages::required);
    }
    // Unlike the father's name and the field of study, the job is required when empty as well as
    // when absent.
    if (missing(m_state.job)) {
        fail(&C::jobFailureMessage, messages::required);
    }
    if (!m_state.fieldOfStudy) {
        fail(&C::fieldOfStudyFailureMessage, messages::required);
    }
    const std::pair<const OptionalText ProfileStateFields::*, FieldChange<OptionalText> C::*>
        requiredPostal[] = {
            {&ProfileStateFields::province, &C::provinceFailureMessage},
            {&ProfileStateFields::city, &C::cityFailureMessage},
            {&ProfileStateFields::postalCode, &C::postalCodeFailureMessage},
            {&ProfileStateFields::addressText, &C::addressTextFailureMessage},
        };
    // The address block is required in full: province, city, postal code and address text.
    for (const auto& [value, message] : requiredPostal) {
        if (missing(m_state.*value)) {
            fail(message, messages::required);
        }
    }
}

bool ProfileCubit::hasAnyFailureMessage() const {
    bool any = false;
// A message set to an empty text still counts, since only presence is tested.
#define ORVANTA_PROFILE_ANY_MESSAGE(name, type) any = any || m_state.name.has_value();
    ORVANTA_PROFILE_FAILURE_MESSAGES(ORVANTA_PROFILE_ANY_MESSAGE)
#undef ORVANTA_PROFILE_ANY_MESSAGE
    return any;
}

void ProfileCubit::openDialogForConfirmUpdateProfile() {
    runOpenDialogForConfirmUpdateProfile();
}

QCoro::Task<> ProfileCubit::runOpenDialogForConfirmUpdateProfile() {
    QPointer<ProfileCubit> self(this);
    // Messages are cleared before the checks, so only faults of the current form remain.
    clearAllFailureMessage();
    checkAllField();
    // Waits validationSettle on the injected clock before reading the messages back; the holder
    // may be gone by then.
    co_await m_services.clock().sleep(validationSettle);
    if (!self) {
        co_return;
    }
    if (hasAnyFailureMessage()) {
        if (m_collaborators.showError) {
            m_collaborators.showError(messages::invalidForm);
        }
        co_return;
    }
    if (m_collaborators.confirmUpdateProfileDialog) {
        // The dialog collaborator receives the holder itself; nothing here submits the update.
        m_collaborators.confirmUpdateProfileDialog(*this);
    }
}

// ---- the update ----

void ProfileCubit::updateProfileSubmit() {
    runUpdateProfileSubmit();
}

QCoro::Task<> ProfileCubit::runUpdateProfileSubmit() {
    QPointer<ProfileCubit> self(this);
    // The clock is taken before any await, so the final sleep does not read the members of a
    // holder that might be destroyed.
    zentrel_network::Clock* clock = &m_services.clock();
    change({.updateProfileStatus = Status::loading});
    // Stays null on success; each catch below sets the text to show instead.
    QString failure;
    try {
        co_await sendUpdate();
    } catch (const HttpExceptionAdvanced& error) {
        failure = error.toPersianMessageOrServerMessage();
    } catch (const std::exception& error) {
        qCWarning(lcProfile) << "the profile update failed:" << error.what();
        // Any other exception, NoStoredFile included, is logged and shown as the general error.
        failure = messages::somethingWentWrong;
    }
    if (!self) {
        co_return;
    }
    // The update status ends as loaded whether or not the request succeeded; a failure shows only
    // through showError.
    change({.updateProfileStatus = Status::loaded});
    if (!failure.isNull()) {
        // The form keeps what the learner typed.
        if (m_collaborators.showError) {
            m_collaborators.showError(failure);
        }
        co_return;
    }
    if (m_collaborators.showSuccess) {
        m_collaborators.showSuccess(messages::updated);
    }
    // After the success message, waits reloadAfterUpdate and then reloads the record, so the form
    // shows what the server now holds.
    co_await clock->sleep(reloadAfterUpdate);
    if (self) {
        getData();
    }
}

QCoro::Task<> ProfileCubit::sendUpdate() {
    QPointer<ProfileCubit> self(this);
    const bloc_repository::BlocRepository repository = m_services.repository();
    std::optional<QString> imageAddress;
    // A picked image is uploaded first and its download address is sent; otherwise the record's
    // existing image address is sent unchanged.
    if (m_state.nationalCardImageBinaryFile) {
        const OptionalText name = m_state.nationalCardImageFileName;
        const auto uploaded = co_await repository.uploadPracticeFile(
            *m_state.nationalCardImageBinaryFile, name && !name->isEmpty() ? *name : unnamedFile);
        if (!self) {
            co_return;
        }
        // An upload answer with no stored file throws NoStoredFile, so the profile update is never
        // sent.
        if (!uploaded || uploaded->data.empty()) {
            throw NoStoredFile();
        }
        // Only the first stored file's address is used.
        imageAddress = uploaded->data.front().downloadUrl;
    } else {
        imageAddress = m_state.nationalCardImageUrl;
    }
    // The form as it stands once the upload is done: the learner may have typed on meanwhile.
    const ProfileState& s = m_state;
    bloc_repository::BlocRepository::ProfileUpdate update;
    // The update goes to the same id as the load, and that id is empty when no userModelSub
    // collaborator is set.
    update.id = m_collaborators.userModelSub ? m_collaborators.userModelSub() : QString();
    update.firstName = s.namePersian;
    update.lastName = s.lastNamePersian;
    update.enFirstName = s.nameEnglish;
    update.enLastName = s.lastNameEnglish;
    update.telephone = s.telephone;
    update.nationalCode = s.nationalCode;
    // An absent or invalid birth date leaves update.birthDate unset; otherwise only the calendar
    // date is sent, without the time.
    if (s.birthDate && s.birthDate->isValid()) {
        update.birthDate = s.birthDate->date();
    }
    update.fatherName = s.fatherName;
    update.job = s.job;
    update.fieldOfStudy = s.fieldOfStudy;
    update.email = s.email;
    update.province = s.province;
    update.city = s.city;
    update.postalCode = s.postalCode;
    update.addressText = s.addressText;
    update.nationalCodeImage = imageAddress;
    // Errors from the upload or the update propagate to runUpdateProfileSubmit, which turns them
    // into learner text.
    co_await repository.updateProfile(std::move(update));
}

} // namespace orvanta::cubits::profile
