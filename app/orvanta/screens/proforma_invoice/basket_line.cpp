/*
 * Builds a basket card's line from an order item. Absent title and image become empty strings, the
 * id and date get their Persian labels, and basketStatusLabel supplies the status pill.
 */
#include "orvanta/screens/proforma_invoice/basket_line.h"

#include "orvanta/screens/proforma_invoice/basket_status_label.h"
#include "orvanta/utils/formatting.h"

namespace orvanta::screens::proforma_invoice {

BasketLine BasketLine::fromOrderItem(const orvanta::models::OrderItem& item) {
    BasketLine line;
    line.title = item.title.value_or(QString());
    line.image = item.image.value_or(QString());
    // Without an id the label stays, with nothing after it.
    line.trackingText = QStringLiteral("شماره پیگیری: ") + (item.id ? QString::number(*item.id) : QString());
    line.dateText = QStringLiteral("تاریخ: ") + orvanta::utils::toShamsi(item.orderDateTime);
    line.status = basketStatusLabel(item.status, item.order);
    return line;
}

} // namespace orvanta::screens::proforma_invoice
