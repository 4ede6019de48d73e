#pragma once

#include "orvanta/cubits/cubit_services.h"
#include "orvanta/cubits/wallet/wallet_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::cubits::wallet {

// A long-lived state holder of the service locator, created in the loading state.
class WalletCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WalletCubit belongs to the service locator")
    Q_PROPERTY(orvanta::cubits::wallet::WalletState state READ state NOTIFY stateChanged)

public:
    // Its clock, repository and router come from the composition root unless given.
    explicit WalletCubit(orvanta::cubits::CubitServices services = orvanta::cubits::CubitServices(),
                         QObject* parent = nullptr);

    [[nodiscard]] const WalletState& state() const { return m_state; }

    // Starts the load. The request and its answer come with the screen that shows them; until then this
    // starts nothing and the state stays loading.
    Q_INVOKABLE void getData();

signals:
    void stateChanged();

private:
    orvanta::cubits::CubitServices m_services;
    WalletState m_state;
};

} // namespace orvanta::cubits::wallet
