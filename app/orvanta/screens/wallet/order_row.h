#pragma once

#include "orvanta/models/wallet_model.h"
#include "orvanta/screens/wallet/status_pill.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::wallet {

// One order of the wallet's list as its row shows it, and the pro-forma invoice page it opens.
struct OrderRow {
    Q_GADGET
    QML_VALUE_TYPE(orderRow)
    Q_PROPERTY(QString idText MEMBER idText CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString priceText MEMBER priceText CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(orvanta::screens::wallet::StatusPill status MEMBER status CONSTANT)
    // A tap opens `target`: only an order with a whole, non-negative id and its instalment flag, so a
    // truncated id never opens another order's invoice.
    // The small card's four label-and-value lines, as styled text (the values escaped).
    Q_PROPERTY(QStringList smallLines MEMBER smallLines CONSTANT)
    Q_PROPERTY(bool opens MEMBER opens CONSTANT)
    Q_PROPERTY(QString target MEMBER target CONSTANT)

public:
    QString idText;      // the id in decimal; empty when absent
    QString description; // empty when absent
    QString priceText;   // thousands separated; empty when absent
    QString dateText;    // Jalali; empty when absent
    StatusPill status;
    QStringList smallLines;
    bool opens = false;
    QString target;

    [[nodiscard]] static OrderRow fromOrder(const orvanta::models::Order& order);

    friend bool operator==(const OrderRow&, const OrderRow&) = default;
};

// A label-and-value line of the small order card, as styled text: the label and ":" in 0xFF999696, an
// 8 px gap, the value in 0xFF555555. The value is escaped, never read as markup.
QString smallViewLine(const QString& label, const QString& value);

// A number as the gateway wrote it, in decimal without grouping or exponent ("7101", "7101.5").
QString decimalText(const zentrel_network::wire::ExactNumber& number);

} // namespace orvanta::screens::wallet
