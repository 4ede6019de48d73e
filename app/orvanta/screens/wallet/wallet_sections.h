/*
 * Exposes to QML the wallet's loaded view for one WalletState: QML writes state, and setState
 * rebuilds the two card list models and the last invoice card from it. The balances and orders
 * models are members handed out by pointer, so a view binds to each once and the properties are
 * CONSTANT. lastInvoice and hasOrders share sectionsChanged, while state has its own stateChanged.
 * The fixed texts are static literals.
 */
#pragma once

#include "orvanta/cubits/wallet/wallet_state.h"
#include "orvanta/screens/main/card_list_model.h"
#include "orvanta/screens/wallet/order_row.h"
#include "orvanta/screens/wallet/wallet_cards.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::wallet {

// What the wallet's loaded view shows for a state: the balance card's lines, the last pro-forma invoice
// card and the order rows, and the page's fixed texts. A wallet answer without its output shows the
// empty invoice card and the empty-orders block; a balance answer without data shows no balances.
class WalletSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvanta::cubits::wallet::WalletState state READ state WRITE setState NOTIFY stateChanged)
    // Rows of BalanceLine ("card"), top to bottom.
    Q_PROPERTY(QAbstractItemModel* balances READ balances CONSTANT)
    Q_PROPERTY(orvanta::screens::wallet::LastInvoiceCard lastInvoice READ lastInvoice NOTIFY sectionsChanged)
    // Rows of OrderRow ("card"), in answer order.
    Q_PROPERTY(QAbstractItemModel* orders READ orders CONSTANT)
    Q_PROPERTY(bool hasOrders READ hasOrders NOTIFY sectionsChanged)

    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)
    Q_PROPERTY(QString balanceTitle READ balanceTitle CONSTANT)
    Q_PROPERTY(QString balanceNote READ balanceNote CONSTANT)
    Q_PROPERTY(QString invoiceTitle READ invoiceTitle CONSTANT)
    Q_PROPERTY(QString emptyInvoiceText READ emptyInvoiceText CONSTANT)
    Q_PROPERTY(QString payButtonText READ payButtonText CONSTANT)
    Q_PROPERTY(QString ordersTitle READ ordersTitle CONSTANT)
    Q_PROPERTY(QString transactionsButtonText READ transactionsButtonText CONSTANT)
    Q_PROPERTY(QString noOrdersText READ noOrdersText CONSTANT)
    Q_PROPERTY(QString trackingNumberTitle READ trackingNumberTitle CONSTANT)
    Q_PROPERTY(QString descriptionTitle READ descriptionTitle CONSTANT)
    Q_PROPERTY(QString amountTitle READ amountTitle CONSTANT)
    Q_PROPERTY(QString tomanTitle READ tomanTitle CONSTANT)
    Q_PROPERTY(QString dateTitle READ dateTitle CONSTANT)
    Q_PROPERTY(QString statusTitle READ statusTitle CONSTANT)

public:
    explicit WalletSections(QObject* parent = nullptr);

    [[nodiscard]] const cubits::wallet::WalletState& state() const { return m_state; }
    void setState(const cubits::wallet::WalletState& state);

    // Returns the address of the member model, the same pointer on every call, valid as long as
    // this object lives.
    [[nodiscard]] QAbstractItemModel* balances() { return &m_balances; }
    // The same rows the balances model holds, as a list for C++ callers.
    [[nodiscard]] const QList<BalanceLine>& balanceLines() const { return m_balances.cards(); }
    [[nodiscard]] const LastInvoiceCard& lastInvoice() const { return m_lastInvoice; }
    [[nodiscard]] QAbstractItemModel* orders() { return &m_orders; }
    [[nodiscard]] const QList<OrderRow>& orderRows() const { return m_orders.cards(); }
    // Counts the orders model's rows, so it follows the last setCards; setState reads it before
    // and after rebuilding to decide on sectionsChanged.
    [[nodiscard]] bool hasOrders() const { return m_orders.rowCount() > 0; }

    // Each text is a fixed literal, so its property is CONSTANT and has no notify signal.
    [[nodiscard]] static QString pageTitle() { return QStringLiteral("کیف پول"); }
    [[nodiscard]] static QString balanceTitle() { return QStringLiteral("اعتبار کیف پول"); }
    [[nodiscard]] static QString balanceNote() { return QStringLiteral("هر تاروین معادل یک تومان است"); }
    [[nodiscard]] static QString invoiceTitle() { return QStringLiteral("آخرین پیش فاکتور"); }
    [[nodiscard]] static QString emptyInvoiceText() {
        return QStringLiteral("پیش فاکتوری به ثبت نرسیده است ");
    }
    [[nodiscard]] static QString payButtonText() { return QStringLiteral("مشاهده و پرداخت"); }
    [[nodiscard]] static QString ordersTitle() { return QStringLiteral("لیست سفارشات"); }
    [[nodiscard]] static QString transactionsButtonText() { return QStringLiteral("مشاهده تراکنش ها"); }
    [[nodiscard]] static QString noOrdersText() { return QStringLiteral("سفارش به ثبت نرسیده است"); }
    [[nodiscard]] static QString trackingNumberTitle() { return QStringLiteral("شماره پیگیری"); }
    [[nodiscard]] static QString descriptionTitle() { return QStringLiteral("شرح خرید"); }
    [[nodiscard]] static QString amountTitle() { return QStringLiteral("مبلغ "); }
    [[nodiscard]] static QString tomanTitle() { return QStringLiteral("(تومان)"); }
    [[nodiscard]] static QString dateTitle() { return QStringLiteral("تاریخ"); }
    [[nodiscard]] static QString statusTitle() { return QStringLiteral("وضعیت"); }

signals:
    // Emitted once for each setState call that brings a state unequal to the stored one.
    void stateChanged();
    void sectionsChanged();

private:
    // The last state set, compared with the next one so repeats are skipped.
    cubits::wallet::WalletState m_state;
    main::CardListModel<BalanceLine> m_balances;
    // Kept between calls so setState can tell whether the card changed.
    LastInvoiceCard m_lastInvoice;
    main::CardListModel<OrderRow> m_orders;
};

} // namespace orvanta::screens::wallet
