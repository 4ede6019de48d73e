#pragma once

#include "orvanta/screens/wallet/order_row.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace orvanta::routes {
class Navigator;
}

namespace orvanta::screens::wallet {

// Where the wallet page leads: an order row's tap opens the order's pro-forma invoice page.
class WalletPageActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // `navigator` gives the navigator in use at the time of a tap (none before the root element runs).
    explicit WalletPageActions(std::function<orvanta::routes::Navigator*()> navigator,
                               QObject* parent = nullptr);

    // The QML singleton, with the application's navigator.
    static WalletPageActions* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Pushes the row's pro-forma invoice page, unless the row opens nothing.
    Q_INVOKABLE void openOrder(const orvanta::screens::wallet::OrderRow& row);

private:
    std::function<orvanta::routes::Navigator*()> m_navigator;
};

} // namespace orvanta::screens::wallet
