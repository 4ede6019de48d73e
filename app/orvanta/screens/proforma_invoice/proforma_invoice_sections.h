#pragma once

#include "orvanta/cubits/proforma_invoice/proforma_invoice_state.h"
#include "orvanta/screens/main/card_list_model.h"
#include "orvanta/screens/proforma_invoice/basket_line.h"
#include "orvanta/screens/proforma_invoice/payment_summary.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::proforma_invoice {

// What the pro-forma invoice's loaded view shows for a state: the basket's lines in answer order and the
// payment summary. An answer without its data or output has no lines and an empty summary.
class ProformaInvoiceSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::proforma_invoice::ProformaInvoiceState state READ state WRITE setState NOTIFY
                   stateChanged)
    // Rows of BasketLine ("card").
    Q_PROPERTY(QAbstractItemModel* basket READ basket CONSTANT)
    Q_PROPERTY(orvanta::screens::proforma_invoice::PaymentSummary summary READ summary NOTIFY sectionsChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)

public:
    explicit ProformaInvoiceSections(QObject* parent = nullptr);

    [[nodiscard]] const cubits::proforma_invoice::ProformaInvoiceState& state() const { return m_state; }
    void setState(const cubits::proforma_invoice::ProformaInvoiceState& state);

    [[nodiscard]] QAbstractItemModel* basket() { return &m_basket; }
    [[nodiscard]] const QList<BasketLine>& basketLines() const { return m_basket.cards(); }
    [[nodiscard]] const PaymentSummary& summary() const { return m_summary; }

    [[nodiscard]] static QString pageTitle() { return QStringLiteral("رسید خرید"); }

signals:
    void stateChanged();
    void sectionsChanged();

private:
    cubits::proforma_invoice::ProformaInvoiceState m_state;
    main::CardListModel<BasketLine> m_basket;
    PaymentSummary m_summary;
};

} // namespace orvanta::screens::proforma_invoice
