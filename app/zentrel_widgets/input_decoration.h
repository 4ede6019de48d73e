/*
 * Holds a text field's decoration settings as QML-writable properties, each bound straight to a
 * member whose default follows the kit's theme. The C++ getters expose most settings to native
 * code; the four paddings and the border radius are reachable only through the property system.
 */
#pragma once

#include "zentrel_widgets/kit_colors.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <limits>

namespace zentrel_widgets {

// How a screen wants its kit text field dressed: label, hint, fill, borders and content inset. The kit
// adds the error state, the label colours and the fixed height on top of it.
class InputDecoration : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labelText MEMBER m_labelText NOTIFY changed)
    Q_PROPERTY(QString hintText MEMBER m_hintText NOTIFY changed)
    // Absent (NaN) gives the kit's 15 px.
    Q_PROPERTY(qreal labelFontSize MEMBER m_labelFontSize NOTIFY changed)
    Q_PROPERTY(bool filled MEMBER m_filled NOTIFY changed)
    Q_PROPERTY(QColor fillColor MEMBER m_fillColor NOTIFY changed)
    Q_PROPERTY(qreal contentPaddingLeft MEMBER m_paddingLeft NOTIFY changed)
    Q_PROPERTY(qreal contentPaddingTop MEMBER m_paddingTop NOTIFY changed)
    Q_PROPERTY(qreal contentPaddingRight MEMBER m_paddingRight NOTIFY changed)
    Q_PROPERTY(qreal contentPaddingBottom MEMBER m_paddingBottom NOTIFY changed)
    // False: no border line at all.
    Q_PROPERTY(bool outlined MEMBER m_outlined NOTIFY changed)
    Q_PROPERTY(qreal borderRadius MEMBER m_borderRadius NOTIFY changed)
    Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY changed)
    Q_PROPERTY(QColor focusedBorderColor MEMBER m_focusedBorderColor NOTIFY changed)
    Q_PROPERTY(QColor errorBorderColor MEMBER m_errorBorderColor NOTIFY changed)
public:
    using QObject::QObject;

    [[nodiscard]] QString labelText() const { return m_labelText; }
    [[nodiscard]] QString hintText() const { return m_hintText; }
    [[nodiscard]] qreal labelFontSize() const { return m_labelFontSize; }
    [[nodiscard]] bool filled() const { return m_filled; }
    [[nodiscard]] QColor fillColor() const { return m_fillColor; }
    [[nodiscard]] bool outlined() const { return m_outlined; }
    [[nodiscard]] qreal borderWidth() const { return m_borderWidth; }
    [[nodiscard]] QColor borderColor() const { return m_borderColor; }
    [[nodiscard]] QColor focusedBorderColor() const { return m_focusedBorderColor; }
    [[nodiscard]] QColor errorBorderColor() const { return m_errorBorderColor; }

signals:
    // Shared by all fifteen properties, so writing any one of them notifies bindings on every one
    // of them.
    void changed();

private:
    QString m_labelText;
    QString m_hintText;
    // NaN marks that no size was chosen; readers must test it with std::isnan, because NaN
    // compares unequal even to itself.
    qreal m_labelFontSize = std::numeric_limits<qreal>::quiet_NaN();
    bool m_filled = false;
    // Taken, like the other colours, from the kit's fixed palette through fromRgba, so the
    // constant's alpha byte is kept as well.
    QColor m_fillColor = QColor::fromRgba(kit_colors::white);
    // 12 px inset on the left and the right, none on the top and the bottom.
    qreal m_paddingLeft = 12;
    qreal m_paddingTop = 0;
    qreal m_paddingRight = 12;
    qreal m_paddingBottom = 0;
    // The theme's input borders: outlined, width 1, radius 4.
    bool m_outlined = true;
    qreal m_borderRadius = 4;
    qreal m_borderWidth = 1;
    // Only the at-rest colour comes from the input border constant; focus uses the kit primary and
    // the error state its own border colour.
    QColor m_borderColor = QColor::fromRgba(kit_colors::inputBorder);
    QColor m_focusedBorderColor = QColor::fromRgba(kit_colors::primary);
    QColor m_errorBorderColor = QColor::fromRgba(kit_colors::errorBorder);
};

} // namespace zentrel_widgets
