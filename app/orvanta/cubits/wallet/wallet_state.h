#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::cubits::wallet {

Q_NAMESPACE
QML_NAMED_ELEMENT(WalletStatus)
enum class Status { loading, loaded, failure };
Q_ENUM_NS(Status)

// The state of WalletCubit. For now only its load status; the answer and the failure message join it
// together with the load.
struct WalletState {
    Q_GADGET
    QML_VALUE_TYPE(walletState)
    Q_PROPERTY(orvanta::cubits::wallet::Status status MEMBER status CONSTANT)

public:
    wallet::Status status = wallet::Status::loading;

    [[nodiscard]] WalletState copyWith(std::optional<wallet::Status> newStatus = std::nullopt) const {
        WalletState copy = *this;
        if (newStatus) {
            copy.status = *newStatus;
        }
        return copy;
    }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const WalletState&, const WalletState&) = default;
};

} // namespace orvanta::cubits::wallet
