#pragma once

#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/dashboard/dashboard_state.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::cubits::dashboard {

// The dashboard's state holder: the learner's bought packages and courses. It belongs to the service
// locator from its first use until sign-out; pages borrow it, and its last state survives leaving them.
class DashboardCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DashboardCubit belongs to the service locator")
    Q_PROPERTY(orvanta::cubits::dashboard::DashboardState state READ state NOTIFY stateChanged)

public:
    // Its clock, repository and router come from the composition root unless given.
    explicit DashboardCubit(orvanta::cubits::CubitServices services = orvanta::cubits::CubitServices(),
                            QObject* parent = nullptr);

    [[nodiscard]] const DashboardState& state() const { return m_state; }

    // Starts one load and returns at once (the sign-in's load, the failure view's retry).
    Q_INVOKABLE void getData();
    // The same load, for a caller that waits for it.
    QCoro::Task<> load();

signals:
    void stateChanged();

private:
    void emitState(const DashboardState& next);

    orvanta::cubits::CubitServices m_services;
    DashboardState m_state;
};

} // namespace orvanta::cubits::dashboard
