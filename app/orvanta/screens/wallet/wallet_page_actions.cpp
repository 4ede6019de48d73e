#include "orvanta/screens/wallet/wallet_page_actions.h"

#include "app_services/app_services.h"
#include "orvanta/routes/navigator.h"

namespace orvanta::screens::wallet {

WalletPageActions::WalletPageActions(std::function<orvanta::routes::Navigator*()> navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(std::move(navigator)) {}

WalletPageActions* WalletPageActions::create(QQmlEngine*, QJSEngine*) {
    // The root element's router comes after the singleton may be made, so it is asked for at each tap.
    return new WalletPageActions(
        [&services = app_services::AppServices::instance()] { return services.navigator(); });
}

void WalletPageActions::openOrder(const OrderRow& row) {
    if (!row.opens) {
        return;
    }
    if (orvanta::routes::Navigator* navigator = m_navigator ? m_navigator() : nullptr) {
        navigator->toNamed(row.target);
    }
}

} // namespace orvanta::screens::wallet
