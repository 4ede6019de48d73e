#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zentrel_widgets {

// The widget kit's decisions, for the QML components to bind to: colours by state, which texts show,
// which image address is fetched.
class KitStyle : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Kit)
    QML_SINGLETON
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor errorBorder READ errorBorder CONSTANT)
    Q_PROPERTY(QColor placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QColor progressTrack READ progressTrack CONSTANT)
    Q_PROPERTY(QColor progressBar READ progressBar CONSTANT)
    Q_PROPERTY(QString retryText READ retryText CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QColor primary();
    [[nodiscard]] static QColor textColor();
    [[nodiscard]] static QColor errorBorder();
    [[nodiscard]] static QColor placeholder();
    [[nodiscard]] static QColor progressTrack();
    [[nodiscard]] static QColor progressBar();
    [[nodiscard]] static QString retryText();

    // A button acts only when it was given an action and is not loading.
    Q_INVOKABLE static bool buttonActive(bool hasAction, bool loading);
    // The filled button's colour: grey without an action, else the given colour; loading keeps it.
    Q_INVOKABLE static QColor elevatedFill(bool hasAction, const QColor& backgroundColor);
    Q_INVOKABLE static QColor outlinedBorderColor(bool hasAction, bool pressed, const QColor& color);
    Q_INVOKABLE static qreal outlinedBorderWidth(bool pressed);
    // The outlined label: the button's colour, or the disabled foreground without an action.
    Q_INVOKABLE static QColor outlinedLabelColor(bool hasAction, const QColor& color);
    // The failure view's message: the given one, or the fixed text when it is absent or empty.
    Q_INVOKABLE static QString failureMessage(const QVariant& message);
    // The filled share of the progress bar, 0 ... 1.
    Q_INVOKABLE static qreal progressFraction(qreal percent);
    // What the fade-in image fetches for `address`: the cached network image of an http or https address
    // that passes the URL test, else an empty address (the splash picture shows).
    Q_INVOKABLE static QUrl fadeInImageSource(const QVariant& address);
};

} // namespace zentrel_widgets
