#include "orvanta/screens/wallet/wallet_page_actions.h"

#include "orvanta/routes/navigator.h"

namespace orvanta::screens::wallet {

WalletPageActions::WalletPageActions(std::function<Navigator*()> navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(std::move(navigator)) {}

WalletPageActions* WalletPageActions::create(QQmlEngine*, QJSEngine*) {
    return new WalletPageActions([] { return Navigator::app(); });
}

void WalletPageActions::openOrder(const OrderRow& row) {
    if (!row.opens) {
        return;
    }
    if (Navigator* navigator = m_navigator ? m_navigator() : nullptr) {
        navigator->toNamed(row.target);
    }
}

} // namespace orvanta::screens::wallet
