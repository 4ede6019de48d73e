#pragma once

#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/profile/profile_state.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zentrel_network {
class TypeRegistry;
}

namespace orvanta::cubits::profile {

// The profile's state holder, as far as the header menu needs it: the learner's record from the people
// service. It belongs to the service locator from its first use until sign-out; a new sign-in gets a new
// one. Pages borrow it.
class ProfileCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ProfileCubit belongs to the service locator")
    Q_PROPERTY(orvanta::cubits::profile::ProfileState state READ state NOTIFY stateChanged)

public:
    // Its clock, repository and router come from the composition root unless given; `peopleId` gives the
    // learner's people id at each load (unless given, the stored user record's, getUserModelSub).
    explicit ProfileCubit(orvanta::cubits::CubitServices services = orvanta::cubits::CubitServices(),
                          std::function<QString()> peopleId = nullptr, QObject* parent = nullptr);

    [[nodiscard]] const ProfileState& state() const { return m_state; }

    // Starts one load and returns at once (the sign-in's load, the failure view's retry).
    Q_INVOKABLE void getData();
    // The same load, for a caller that waits for it.
    QCoro::Task<> load();

signals:
    void stateChanged();

private:
    void emitState(const ProfileState& next);

    orvanta::cubits::CubitServices m_services;
    std::function<QString()> m_peopleId;
    ProfileState m_state;
};

// The learner's people id: the `sub` of the user record in `registry`'s token store, or the empty text
// when no record is stored or it has none.
QString getUserModelSub(zentrel_network::TypeRegistry& registry);

} // namespace orvanta::cubits::profile
