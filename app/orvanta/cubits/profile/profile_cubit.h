#pragma once

#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/profile/profile_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::cubits::profile {

// A long-lived state holder of the service locator, created in the loading state.
class ProfileCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ProfileCubit belongs to the service locator")
    Q_PROPERTY(orvanta::cubits::profile::ProfileState state READ state NOTIFY stateChanged)

public:
    // Its clock, repository and router come from the composition root unless given.
    explicit ProfileCubit(orvanta::cubits::CubitServices services = orvanta::cubits::CubitServices(),
                          QObject* parent = nullptr);

    [[nodiscard]] const ProfileState& state() const { return m_state; }

    // Starts the load. The request and its answer come with the screen that shows them; until then this
    // starts nothing and the state stays loading.
    Q_INVOKABLE void getData();

signals:
    void stateChanged();

private:
    orvanta::cubits::CubitServices m_services;
    ProfileState m_state;
};

} // namespace orvanta::cubits::profile
