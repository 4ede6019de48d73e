#include "orvanta/cubits/wallet/wallet_cubit.h"

#include "zentrel_network/enum_text.h"

namespace orvanta::cubits::wallet {

QString WalletState::toString() const {
    return QStringLiteral("WalletState(status: %1)").arg(zentrel_network::enumText(status));
}

WalletCubit::WalletCubit(orvanta::cubits::CubitServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services)) {}

void WalletCubit::getData() {
    // Nothing to load yet: the request and its answer model come with this holder's own screen.
}

} // namespace orvanta::cubits::wallet
