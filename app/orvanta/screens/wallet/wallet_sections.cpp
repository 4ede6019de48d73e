/*
 * Builds the wallet page's lists from one state: setState copies the state, turns the wallet
 * answer's orders and the balance answer's balances into card rows, and derives the last invoice
 * card. It emits stateChanged for each new state, and sectionsChanged only when the invoice card
 * changes or the orders list goes from empty to non-empty or back.
 */
#include "orvanta/screens/wallet/wallet_sections.h"

namespace orvanta::screens::wallet {

WalletSections::WalletSections(QObject* parent)
    : QObject(parent) {}

void WalletSections::setState(const cubits::wallet::WalletState& state) {
    // An equal state returns before any work or signal, so writing the same value again does
    // nothing.
    if (state == m_state) {
        return;
    }
    m_state = state;

    const orvanta::models::wallet_model::Output* output = nullptr;
    if (m_state.walletModel && m_state.walletModel->data && m_state.walletModel->data->output) {
        output = &*m_state.walletModel->data->output;
    }
    QList<OrderRow> rows;
    if (output) {
        for (const orvanta::models::Order& order : output->orders) {
            rows.append(OrderRow::fromOrder(order));
        }
    }
    // Read before setCards replaces the rows, so it holds the old emptiness to compare with
    // afterwards.
    const bool hadOrders = hasOrders();
    const LastInvoiceCard invoice =
        LastInvoiceCard::fromInstallPayment(output ? output->installPayment : std::nullopt);
    const bool invoiceChanged = !(invoice == m_lastInvoice);
    m_lastInvoice = invoice;
    m_orders.setCards(std::move(rows));

    QList<BalanceLine> lines;
    if (m_state.balanceModel && m_state.balanceModel->data) {
        lines = BalanceLine::fromBalances(m_state.balanceModel->data->balances);
    }
    m_balances.setCards(std::move(lines));

    emit stateChanged();
    if (invoiceChanged || hadOrders != hasOrders()) {
        emit sectionsChanged();
    }
}

} // namespace orvanta::screens::wallet
