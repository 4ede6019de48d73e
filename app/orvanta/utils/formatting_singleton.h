#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvanta::utils {

// The formatting extensions and the browser hand-off for the views. Absent values (undefined, null)
// give the empty text.
class FormattingSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Formatting)
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString toShamsi(const QVariant& date);
    Q_INVOKABLE static QString toShamsiAndClock(const QVariant& date);
    Q_INVOKABLE static QString toClockTime(const QVariant& minutes);
    Q_INVOKABLE static QString toDecimalSeparate(const QVariant& number);
    // Starts the hand-off without waiting for it.
    Q_INVOKABLE static void openDefaultBrowser(const QVariant& address);
};

} // namespace orvanta::utils
