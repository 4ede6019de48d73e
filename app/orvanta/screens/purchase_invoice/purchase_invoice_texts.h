/*
 * Gives QML one constant text for the purchase invoice page through a singleton whose property
 * reads a static function.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::purchase_invoice {

// The purchase invoice page's one text.
class PurchaseInvoiceTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString comingSoon READ comingSoon CONSTANT)

public:
    using QObject::QObject;

    // Static, so C++ callers need no instance.
    [[nodiscard]] static QString comingSoon() { return QStringLiteral("به زودی"); }
};

} // namespace orvanta::screens::purchase_invoice
