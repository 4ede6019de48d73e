#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::cubits::profile {

Q_NAMESPACE
QML_NAMED_ELEMENT(ProfileStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of ProfileCubit. For now only its load status; the answer and the failure message join it
// together with the load.
struct ProfileState {
    Q_GADGET
    QML_VALUE_TYPE(profileState)
    Q_PROPERTY(orvanta::cubits::profile::Status status MEMBER status CONSTANT)

public:
    profile::Status status = profile::Status::loading;

    [[nodiscard]] ProfileState copyWith(std::optional<profile::Status> newStatus = std::nullopt) const {
        ProfileState copy = *this;
        if (newStatus) {
            copy.status = *newStatus;
        }
        return copy;
    }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ProfileState&, const ProfileState&) = default;
};

} // namespace orvanta::cubits::profile
