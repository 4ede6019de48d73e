#pragma once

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
    explicit WalletCubit(QObject* parent = nullptr);

    [[nodiscard]] const WalletState& state() const { return m_state; }

    // Starts the load. The request and its answer come with the screen that shows them; until then this
    // starts nothing and the state stays loading.
    Q_INVOKABLE void getData();

signals:
    void stateChanged();

private:
    WalletState m_state;
};

} // namespace orvanta::cubits::wallet
