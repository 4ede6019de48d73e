#pragma once

#include "orvanta/models/proforma_invoice_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::screens::proforma_invoice {

// The payment summary of a pro-forma invoice: each amount with thousands separators (empty when absent)
// and " تومان".
struct PaymentSummary {
    Q_GADGET
    QML_VALUE_TYPE(paymentSummary)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString priceLabel MEMBER priceLabel CONSTANT)
    Q_PROPERTY(QString priceText MEMBER priceText CONSTANT)
    Q_PROPERTY(QString giftLabel MEMBER giftLabel CONSTANT)
    Q_PROPERTY(QString giftText MEMBER giftText CONSTANT)
    Q_PROPERTY(QString walletLabel MEMBER walletLabel CONSTANT)
    Q_PROPERTY(QString walletText MEMBER walletText CONSTANT)
    Q_PROPERTY(QString payableLabel MEMBER payableLabel CONSTANT)
    Q_PROPERTY(QString payableText MEMBER payableText CONSTANT)

public:
    QString title = QStringLiteral("اطلاعات پرداخت");
    QString priceLabel = QStringLiteral("قیمت کل دوره ها");
    QString priceText;
    QString giftLabel = QStringLiteral("تخفیف");
    QString giftText;
    QString walletLabel = QStringLiteral("موجودی کیف پول");
    QString walletText;
    QString payableLabel = QStringLiteral("مبلغ قابل پرداخت");
    QString payableText;

    // From the answer's output; without one every amount is empty.
    [[nodiscard]] static PaymentSummary
    fromOutput(const orvanta::models::proforma_invoice_model::Output* output);

    friend bool operator==(const PaymentSummary&, const PaymentSummary&) = default;
};

// The amount payable, price less gift, reckoned in decimal so fractions come out as written
// (0.3 - 0.1 is 0.2). Nothing unless both are present; never below zero, since a gift above the price
// leaves nothing to pay.
std::optional<double> payableAmount(std::optional<double> price, std::optional<double> gift);

} // namespace orvanta::screens::proforma_invoice
