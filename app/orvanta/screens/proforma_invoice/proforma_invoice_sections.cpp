/*
 * Turns a pro-forma invoice state into the basket model's rows and the payment summary, and
 * rebuilds both whenever a different state is set.
 */
#include "orvanta/screens/proforma_invoice/proforma_invoice_sections.h"

namespace orvanta::screens::proforma_invoice {

// Starts from the summary of no output, so its amounts are empty before any state arrives.
ProformaInvoiceSections::ProformaInvoiceSections(QObject* parent)
    : QObject(parent)
    , m_summary(PaymentSummary::fromOutput(nullptr)) {}

void ProformaInvoiceSections::setState(const cubits::proforma_invoice::ProformaInvoiceState& state) {
    // An equal state changes nothing and emits nothing.
    if (state == m_state) {
        return;
    }
    m_state = state;
    const orvanta::models::ProformaInvoiceModel* model = m_state.proformaInvoiceModel.get();
    const orvanta::models::proforma_invoice_model::Output* output =
        model && model->data && model->data->output ? &*model->data->output : nullptr;

    QList<BasketLine> lines;
    if (output) {
        for (const orvanta::models::OrderItem& item : output->orderItems) {
            lines.append(BasketLine::fromOrderItem(item));
        }
    }
    m_basket.setCards(std::move(lines));
    const PaymentSummary summary = PaymentSummary::fromOutput(output);
    // The basket goes to setCards on every new state, but sectionsChanged fires only when the
    // summary itself differs.
    const bool summaryChanged = !(summary == m_summary);
    m_summary = summary;
    emit stateChanged();
    if (summaryChanged) {
        emit sectionsChanged();
    }
}

} // namespace orvanta::screens::proforma_invoice
