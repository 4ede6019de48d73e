/*
 * Builds the wallet's balance lines and its last-invoice card from model data. Missing balances
 * are skipped, and an invoice with nothing to show leaves the card empty.
 */
#include "orvanta/screens/wallet/wallet_cards.h"

#include "orvanta/utils/formatting.h"

#include <cmath>

namespace orvanta::screens::wallet {

QList<BalanceLine> BalanceLine::fromBalances(const std::vector<orvanta::models::Balance>& balances) {
    QList<BalanceLine> lines;
    // Index 1 is visited before index 0, so the second balance is listed first; with a single
    // balance only index 0 shows.
    for (std::size_t index : {std::size_t(1), std::size_t(0)}) {
        if (index < balances.size()) {
            const orvanta::models::Balance& balance = balances[index];
            lines.append({orvanta::utils::toDecimalSeparate(balance.availableBalance),
                          balance.faName.value_or(QString())});
        }
    }
    return lines;
}

LastInvoiceCard
LastInvoiceCard::fromInstallPayment(const std::optional<orvanta::models::InstallPayment>& invoice) {
    LastInvoiceCard card;
    if (!invoice || (!invoice->price && !invoice->description && !invoice->id && !invoice->validDate)) {
        return card;
    }
    card.empty = false;
    card.description = invoice->description.value_or(QString());
    // Without a price the button stays payable.
    card.payable = true;
    if (invoice->price) {
        const double price = *invoice->price;
        // A NaN or infinite price disables paying; a negative one also disables it and is shown as
        // 0.
        card.payable = std::isfinite(price) && price >= 0;
        card.amountText = QStringLiteral("مبلغ ") +
                          orvanta::utils::toDecimalSeparate(price < 0 ? 0.0 : price) +
                          QStringLiteral(" تومان");
    }
    if (invoice->validDate) {
        card.deadlineText = QStringLiteral("مهلت پرداخت ") + orvanta::utils::toShamsi(invoice->validDate);
    }
    return card;
}

} // namespace orvanta::screens::wallet
