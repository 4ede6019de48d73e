#pragma once

#include "orvanta/models/profile_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvanta::cubits::profile {

Q_NAMESPACE
QML_NAMED_ELEMENT(ProfileStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of ProfileCubit: the load status, the last failure's text and the last answer.
struct ProfileState {
    Q_GADGET
    QML_VALUE_TYPE(profileState)
    Q_PROPERTY(orvanta::cubits::profile::Status status MEMBER status CONSTANT)
    // The empty text when there is none.
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)

public:
    using Model = std::shared_ptr<const orvanta::models::ProfileModel>;

    // The fields a copy takes anew; the others keep their values.
    struct Change {
        std::optional<Status> status = {};
        std::optional<QString> failureMessage = {};
        std::optional<Model> profileModel = {};
    };

    Status status = Status::loading;
    std::optional<QString> failureMessage;
    Model profileModel; // compared by identity

    [[nodiscard]] ProfileState copyWith(const Change& change) const;
    [[nodiscard]] QString failureMessageText() const { return failureMessage.value_or(QString()); }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ProfileState&, const ProfileState&) = default;
};

} // namespace orvanta::cubits::profile
