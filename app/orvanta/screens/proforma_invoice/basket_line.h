#pragma once

#include "orvanta/models/proforma_invoice_model.h"
#include "orvanta/screens/wallet/status_pill.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::proforma_invoice {

// One line of the basket as its card shows it.
struct BasketLine {
    Q_GADGET
    QML_VALUE_TYPE(basketLine)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    Q_PROPERTY(QString trackingText MEMBER trackingText CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(orvanta::screens::wallet::StatusPill status MEMBER status CONSTANT)

public:
    QString title;        // empty when absent
    QString image;        // the picture's address; empty when absent (the image shows its fallback)
    QString trackingText; // "شماره پیگیری: " and the id
    QString dateText;     // "تاریخ: " and the Jalali date
    wallet::StatusPill status;

    [[nodiscard]] static BasketLine fromOrderItem(const orvanta::models::OrderItem& item);

    friend bool operator==(const BasketLine&, const BasketLine&) = default;
};

} // namespace orvanta::screens::proforma_invoice
