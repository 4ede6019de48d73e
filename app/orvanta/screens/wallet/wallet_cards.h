#pragma once

#include "orvanta/models/balance_model.h"
#include "orvanta/models/wallet_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::screens::wallet {

// One credit balance of the balance card: its available amount and its Persian name.
struct BalanceLine {
    Q_GADGET
    QML_VALUE_TYPE(balanceLine)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(QString nameText MEMBER nameText CONSTANT)

public:
    QString amountText; // thousands separated; empty when absent
    QString nameText;   // empty when absent

    // The card's lines, top to bottom: the second balance above the first. An answer with fewer
    // balances shows those it has; later ones are not shown.
    [[nodiscard]] static QList<BalanceLine>
    fromBalances(const std::vector<orvanta::models::Balance>& balances);

    friend bool operator==(const BalanceLine&, const BalanceLine&) = default;
};

// The last pro-forma invoice card's body: the empty text, or the invoice's description, amount and
// deadline with the pay button.
struct LastInvoiceCard {
    Q_GADGET
    QML_VALUE_TYPE(lastInvoiceCard)
    Q_PROPERTY(bool empty MEMBER empty CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(QString deadlineText MEMBER deadlineText CONSTANT)
    Q_PROPERTY(bool payable MEMBER payable CONSTANT)

public:
    // No invoice, or one whose price, description, id and deadline are all absent.
    bool empty = true;
    QString description; // empty when absent
    QString amountText; // "مبلغ 1,250,000 تومان"; empty without a price; a negative price shows as 0
    QString deadlineText; // "مهلت پرداخت 1403/01/02"; empty without a deadline
    // The pay button has an action: not for a negative price (nothing is owed) or one that is no number.
    bool payable = false;

    [[nodiscard]] static LastInvoiceCard
    fromInstallPayment(const std::optional<orvanta::models::InstallPayment>& invoice);

    friend bool operator==(const LastInvoiceCard&, const LastInvoiceCard&) = default;
};

} // namespace orvanta::screens::wallet
