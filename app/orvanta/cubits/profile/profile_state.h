#pragma once

#include "orvanta/models/profile_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

namespace orvanta::cubits::profile {

Q_NAMESPACE
QML_NAMED_ELEMENT(ProfileStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// Names a field in ProfileState::copyWith with no value.
struct Absent {};
inline constexpr Absent absent{};

// One field of a copy: not named (the copy keeps the current value), named with absent, or named with a
// value. `T` is the field's own type (std::optional<...> or a shared pointer).
template <class T> class FieldChange {
public:
    FieldChange() = default;
    FieldChange(Absent)
        : m_named(true) {}
    template <class U>
    requires std::constructible_from<T, U&&> FieldChange(U&& value)
        : m_named(true)
        , m_value(std::forward<U>(value)) {}

    [[nodiscard]] T apply(const T& current) const { return m_named ? m_value : current; }

private:
    bool m_named = false;
    T m_value{};
};

using PeopleInfo = orvanta::models::PeopleInfo;
using ProfileModel = orvanta::models::ProfileModel;

using OptionalStatus = std::optional<Status>;
using OptionalText = std::optional<QString>;
using OptionalDate = std::optional<QDateTime>;
using OptionalBytes = std::optional<QByteArray>;
// Compared by identity: a new answer is a new state even when it reads the same.
using ProfileModelPointer = std::shared_ptr<const ProfileModel>;

// The state's 38 fields in their order, each with its type. Every per-field member of ProfileState
// (storage, copy, equality, hash, text form) is generated from this one list.
#define ORVANTA_PROFILE_STATE_FIELDS(X)                                                                      \
    X(status, OptionalStatus)                                                                                \
    X(updateProfileStatus, OptionalStatus)                                                                   \
    X(failureMessage, OptionalText)                                                                          \
    X(profileModel, ProfileModelPointer)                                                                     \
    X(namePersian, OptionalText)                                                                             \
    X(lastNamePersian, OptionalText)                                                                         \
    X(nameEnglish, OptionalText)                                                                             \
    X(lastNameEnglish, OptionalText)                                                                         \
    X(telephone, OptionalText)                                                                               \
    X(nationalCode, OptionalText)                                                                            \
    X(birthDate, OptionalDate)                                                                               \
    X(fatherName, OptionalText)                                                                              \
    X(job, OptionalText)                                                                                     \
    X(fieldOfStudy, OptionalText)                                                                            \
    X(email, OptionalText)                                                                                   \
    X(province, OptionalText)                                                                                \
    X(city, OptionalText)                                                                                    \
    X(postalCode, OptionalText)                                                                              \
    X(addressText, OptionalText)                                                                             \
    X(nationalCardImageBinaryFile, OptionalBytes)                                                            \
    X(nationalCardImageFileName, OptionalText)                                                               \
    X(nationalCardImageUrl, OptionalText)                                                                    \
    ORVANTA_PROFILE_FAILURE_MESSAGES(X)

// The sixteen validation messages (fields 23 to 38).
#define ORVANTA_PROFILE_FAILURE_MESSAGES(X)                                                                  \
    X(namePersianFailureMessage, OptionalText)                                                               \
    X(lastNamePersianFailureMessage, OptionalText)                                                           \
    X(nameEnglishFailureMessage, OptionalText)                                                               \
    X(lastNameEnglishFailureMessage, OptionalText)                                                           \
    X(telephoneFailureMessage, OptionalText)                                                                 \
    X(nationalCodeFailureMessage, OptionalText)                                                              \
    X(birthDateFailureMessage, OptionalText)                                                                 \
    X(fatherNameFailureMessage, OptionalText)                                                                \
    X(jobFailureMessage, OptionalText)                                                                       \
    X(fieldOfStudyFailureMessage, OptionalText)                                                              \
    X(emailFailureMessage, OptionalText)                                                                     \
    X(provinceFailureMessage, OptionalText)                                                                  \
    X(cityFailureMessage, OptionalText)                                                                      \
    X(postalCodeFailureMessage, OptionalText)                                                                \
    X(addressTextFailureMessage, OptionalText)                                                               \
    X(nationalCardImageFailureMessage, OptionalText)

#define ORVANTA_PROFILE_DECLARE_FIELD(name, type) type name{};
#define ORVANTA_PROFILE_DECLARE_CHANGE(name, type) FieldChange<type> name{};

// The fields themselves, apart from the record's QML face below.
struct ProfileStateFields {
    ORVANTA_PROFILE_STATE_FIELDS(ORVANTA_PROFILE_DECLARE_FIELD)
};

// The state of ProfileCubit: the learner record's load, the update's progress, the editable form and
// its messages. Every field may be absent. The QML properties give what the views draw, worked out
// here: texts are "" where a value is absent.
struct ProfileState : ProfileStateFields {
    Q_GADGET
    QML_VALUE_TYPE(profileState)
    Q_PROPERTY(orvanta::cubits::profile::Status status READ statusValue CONSTANT)
    Q_PROPERTY(bool showsForm READ showsForm CONSTANT)
    Q_PROPERTY(bool showsFailure READ showsFailure CONSTANT)
    Q_PROPERTY(bool showsProgress READ showsProgress CONSTANT)
    Q_PROPERTY(bool updating READ updating CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)

    Q_PROPERTY(QString namePersian READ namePersianText CONSTANT)
    Q_PROPERTY(QString lastNamePersian READ lastNamePersianText CONSTANT)
    Q_PROPERTY(QString nameEnglish READ nameEnglishText CONSTANT)
    Q_PROPERTY(QString lastNameEnglish READ lastNameEnglishText CONSTANT)
    Q_PROPERTY(QString telephone READ telephoneText CONSTANT)
    Q_PROPERTY(QString nationalCode READ nationalCodeText CONSTANT)
    Q_PROPERTY(QString birthDate READ birthDateText CONSTANT)
    Q_PROPERTY(QString fatherName READ fatherNameText CONSTANT)
    Q_PROPERTY(QString job READ jobText CONSTANT)
    Q_PROPERTY(QString fieldOfStudy READ fieldOfStudyText CONSTANT)
    Q_PROPERTY(QString email READ emailText CONSTANT)
    Q_PROPERTY(QString province READ provinceText CONSTANT)
    Q_PROPERTY(QString city READ cityText CONSTANT)
    Q_PROPERTY(QString postalCode READ postalCodeText CONSTANT)
    Q_PROPERTY(QString addressText READ addressTextText CONSTANT)

    Q_PROPERTY(QString namePersianFailureMessage READ namePersianFailureMessageText CONSTANT)
    Q_PROPERTY(QString lastNamePersianFailureMessage READ lastNamePersianFailureMessageText CONSTANT)
    Q_PROPERTY(QString nameEnglishFailureMessage READ nameEnglishFailureMessageText CONSTANT)
    Q_PROPERTY(QString lastNameEnglishFailureMessage READ lastNameEnglishFailureMessageText CONSTANT)
    Q_PROPERTY(QString telephoneFailureMessage READ telephoneFailureMessageText CONSTANT)
    Q_PROPERTY(QString nationalCodeFailureMessage READ nationalCodeFailureMessageText CONSTANT)
    Q_PROPERTY(QString birthDateFailureMessage READ birthDateFailureMessageText CONSTANT)
    Q_PROPERTY(QString fatherNameFailureMessage READ fatherNameFailureMessageText CONSTANT)
    Q_PROPERTY(QString jobFailureMessage READ jobFailureMessageText CONSTANT)
    Q_PROPERTY(QString fieldOfStudyFailureMessage READ fieldOfStudyFailureMessageText CONSTANT)
    Q_PROPERTY(QString emailFailureMessage READ emailFailureMessageText CONSTANT)
    Q_PROPERTY(QString provinceFailureMessage READ provinceFailureMessageText CONSTANT)
    Q_PROPERTY(QString cityFailureMessage READ cityFailureMessageText CONSTANT)
    Q_PROPERTY(QString postalCodeFailureMessage READ postalCodeFailureMessageText CONSTANT)
    Q_PROPERTY(QString addressTextFailureMessage READ addressTextFailureMessageText CONSTANT)
    Q_PROPERTY(QString nationalCardImageFailureMessage READ nationalCardImageFailureMessageText CONSTANT)

    Q_PROPERTY(bool showsNationalCardImageOnRecord READ showsNationalCardImageOnRecord CONSTANT)
    Q_PROPERTY(QString nationalCardImageUrl READ nationalCardImageUrlText CONSTANT)
    Q_PROPERTY(QString nationalCardImageCaption READ nationalCardImageCaption CONSTANT)
    Q_PROPERTY(bool nationalCardImageHasError READ nationalCardImageHasError CONSTANT)

public:
    // The fields a copy changes; the ones not named keep their values. Name them in field order:
    // state.copyWith({.status = Status::loaded, .profileModel = answer}).
    struct Change {
        ORVANTA_PROFILE_STATE_FIELDS(ORVANTA_PROFILE_DECLARE_CHANGE)
    };

    // "فایل خود را انتخاب کنید": the image frame's caption while no file is picked.
    static const QString chooseFileCaption;

    // The initial state: loading, everything else absent.
    ProfileState();

    [[nodiscard]] ProfileState copyWith(const Change& change) const;

    friend bool operator==(const ProfileState& a, const ProfileState& b);

    // "ProfileState(status: Status.loading, updateProfileStatus: null, ...)", every field in order.
    [[nodiscard]] QString toString() const;

    // The learner record of the loaded answer, when there is one.
    [[nodiscard]] const PeopleInfo* loadedPeopleInfo() const;

    // What the views draw.
    [[nodiscard]] Status statusValue() const { return status.value_or(Status::loading); }
    // The page shows the form once loaded, the failure view after a failed load, the spinner otherwise.
    [[nodiscard]] bool showsForm() const { return status == Status::loaded; }
    [[nodiscard]] bool showsFailure() const { return status == Status::failure; }
    [[nodiscard]] bool showsProgress() const { return !showsForm() && !showsFailure(); }
    [[nodiscard]] bool updating() const { return updateProfileStatus == Status::loading; }
    // The birth date as a Jalali year/month/day, early years included (a learner born before 1950 sees
    // the date picked); empty when absent.
    [[nodiscard]] QString birthDateText() const;
    // The image on record shows while no new file is picked.
    [[nodiscard]] bool showsNationalCardImageOnRecord() const;
    // The picked file's name, or the invitation to choose one.
    [[nodiscard]] QString nationalCardImageCaption() const;
    [[nodiscard]] bool nationalCardImageHasError() const;

#define ORVANTA_PROFILE_TEXT_GETTER(name, type)                                                              \
    [[nodiscard]] QString name##Text() const {                                                               \
        return name.value_or(QString());                                                                     \
    }
    ORVANTA_PROFILE_TEXT_GETTER(failureMessage, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(namePersian, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(lastNamePersian, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(nameEnglish, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(lastNameEnglish, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(telephone, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(nationalCode, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(fatherName, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(job, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(fieldOfStudy, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(email, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(province, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(city, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(postalCode, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(addressText, OptionalText)
    ORVANTA_PROFILE_TEXT_GETTER(nationalCardImageUrl, OptionalText)
    ORVANTA_PROFILE_FAILURE_MESSAGES(ORVANTA_PROFILE_TEXT_GETTER)
#undef ORVANTA_PROFILE_TEXT_GETTER
};

size_t qHash(const ProfileState& state, size_t seed = 0);

} // namespace orvanta::cubits::profile
