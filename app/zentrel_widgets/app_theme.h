#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zentrel_widgets {

// The application's one light theme, for every view: colours, the field style and the page settings.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    // Shades 50, 100, 200 … 900 of the primary colour, keyed by their number as text.
    Q_PROPERTY(QVariantMap primarySwatch READ primarySwatch CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    // Pages, dialogs and cards; no surface tint.
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
    Q_PROPERTY(QColor fieldText READ fieldText CONSTANT)
    Q_PROPERTY(int fieldTextPixelSize READ fieldTextPixelSize CONSTANT)
    Q_PROPERTY(int fieldTextWeight READ fieldTextWeight CONSTANT)
    Q_PROPERTY(int inputBorderWidth READ inputBorderWidth CONSTANT)
    Q_PROPERTY(int inputBorderRadius READ inputBorderRadius CONSTANT)
    Q_PROPERTY(QColor inputBorder READ inputBorder CONSTANT)
    Q_PROPERTY(QColor inputBorderFocused READ inputBorderFocused CONSTANT)
    Q_PROPERTY(QColor inputBorderError READ inputBorderError CONSTANT)
    // Flickable.StopAtBounds: scrolling stops hard at the ends.
    Q_PROPERTY(int boundsBehavior READ boundsBehavior CONSTANT)
    Q_PROPERTY(QString localeName READ localeName CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QString fontFamily() { return QStringLiteral("iransans"); }
    [[nodiscard]] static QColor primary() { return QColor::fromRgba(0xFF004C52); }
    [[nodiscard]] static QVariantMap primarySwatch();
    [[nodiscard]] static QColor secondary() { return QColor::fromRgba(0xFF004C52); }
    [[nodiscard]] static QColor surface() { return QColor::fromRgba(0xFFFFFFFF); }
    [[nodiscard]] static QColor pageBackground() { return QColor::fromRgba(0xFFF5F5F5); }
    [[nodiscard]] static QColor fieldText() { return QColor::fromRgba(0xFF4A4A4A); }
    [[nodiscard]] static int fieldTextPixelSize() { return 14; }
    [[nodiscard]] static int fieldTextWeight() { return 400; }
    [[nodiscard]] static int inputBorderWidth() { return 1; }
    [[nodiscard]] static int inputBorderRadius() { return 4; }
    [[nodiscard]] static QColor inputBorder() { return QColor::fromRgba(0xFFD7D7D7); }
    [[nodiscard]] static QColor inputBorderFocused() { return QColor::fromRgba(0xFF004C52); }
    [[nodiscard]] static QColor inputBorderError() { return QColor::fromRgba(0xFFE8505B); }
    [[nodiscard]] static int boundsBehavior() { return 0; }
    [[nodiscard]] static QString localeName() { return QStringLiteral("en_US"); }

    // The border of an outlined input field in its state: error first, then focus.
    Q_INVOKABLE static QColor inputBorderFor(bool focused, bool error);
};

} // namespace zentrel_widgets
