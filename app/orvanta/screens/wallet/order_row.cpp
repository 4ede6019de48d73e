/*
 * Turns one wallet order into the texts its row and small card show, and decides whether a tap
 * opens a pro-forma invoice. fromOrder fills the row fields first and then passes them to
 * smallViewLine, so the small card shows exactly the row's values.
 */
#include "orvanta/screens/wallet/order_row.h"

#include "orvanta/routes/routes.h"
#include "orvanta/screens/wallet/wallet_status_label.h"
#include "orvanta/utils/formatting.h"

#include <charconv>
#include <cmath>

namespace orvanta::screens::wallet {

// Whole numbers print through their integer value. Others go through a double, so an infinite or
// NaN value yields an empty text.
QString decimalText(const zentrel_network::wire::ExactNumber& number) {
    if (number.isInteger()) {
        return QString::number(number.integerValue());
    }
    const double value = number.toDouble();
    if (!std::isfinite(value)) {
        return {};
    }
    char buffer[400];
    // Fixed notation without a precision gives the shortest digits that read back as the same
    // double, e.g. 7101.5.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
}

QString smallViewLine(const QString& label, const QString& value) {
    // The gap is a transparent inline picture of exactly 8 px.
    return QStringLiteral(
               "<font color=\"#999696\">%1:</font><img src=\"qrc:/qt/qml/Orvanta/Screens/Wallet/"
               "gap.png\" width=\"8\" height=\"1\" align=\"middle\"><font color=\"#555555\">%2</font>")
        .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

OrderRow OrderRow::fromOrder(const orvanta::models::Order& order) {
    OrderRow row;
    row.idText = order.id ? decimalText(*order.id) : QString();
    row.description = order.description.value_or(QString());
    row.priceText = orvanta::utils::toDecimalSeparate(order.price);
    row.dateText = orvanta::utils::toShamsi(order.createdDate);
    row.status = walletStatusLabel(order.status);
    row.smallLines = {smallViewLine(QStringLiteral("شماره پیگیری"), row.idText),
                      smallViewLine(QStringLiteral("شرح خرید"), row.description),
                      smallViewLine(QStringLiteral("مبلغ (تومان)"), row.priceText),
                      smallViewLine(QStringLiteral("تاریخ"), row.dateText)};
    // An id that is fractional or negative, or a missing instalment flag, leaves the row inert and
    // its target empty.
    row.opens = order.id && order.id->isInteger() && order.id->integerValue() >= 0 && order.isInstallment;
    if (row.opens) {
        row.target =
            orvanta::routes::Routes::proformaInvoiceById(order.id->integerValue(), *order.isInstallment);
    }
    return row;
}

} // namespace orvanta::screens::wallet
