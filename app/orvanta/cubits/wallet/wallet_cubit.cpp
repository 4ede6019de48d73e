#include "orvanta/cubits/wallet/wallet_cubit.h"

#include <QMetaEnum>

namespace orvanta::cubits::wallet {

QString WalletState::toString() const {
    return QStringLiteral("WalletState(status: %1)")
        .arg(QString::fromLatin1(QMetaEnum::fromType<wallet::Status>().valueToKey(int(status))));
}

WalletCubit::WalletCubit(QObject* parent)
    : QObject(parent) {}

void WalletCubit::getData() {
    // Nothing to load yet: the request and its answer model come with this holder's own screen.
}

} // namespace orvanta::cubits::wallet
