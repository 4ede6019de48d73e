#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::splash {

// The splash's own texts for its views.
class SplashTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The flavour's splash text; empty when the flavour has none.
    Q_PROPERTY(QString splashText READ splashText CONSTANT)
    Q_PROPERTY(QString retryLabel READ retryLabel CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString splashText();
    [[nodiscard]] static QString retryLabel();
};

} // namespace orvanta::screens::splash
