#pragma once

#include "orvanta/screens/wallet/window_width_layout.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::proforma_invoice {

// The pro-forma invoice page's sizes for the screen class of a window width: on large and medium screens the
// title, then the basket beside the payment summary (flex 940 and 460, or 440 and 250); on small screens no
// title and the summary after the basket's last line. Basket lines are 143 / 108 / 340 high, with the picture
// 258 / 168 wide beside the texts, or across the full width and 220 high above them.
class InvoiceLayout : public orvanta::screens::wallet::WindowWidthLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsTitle READ wide NOTIFY layoutChanged)
    Q_PROPERTY(qreal basketItemHeight READ basketItemHeight NOTIFY layoutChanged)
    // The picture beside the texts (large, medium): its width; above them (small): its height.
    Q_PROPERTY(qreal imageWidth READ imageWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal imageHeight READ imageHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal statusLabelWidth READ statusLabelWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal columnSpacing READ columnSpacing CONSTANT)

public:
    using WindowWidthLayout::WindowWidthLayout;

    [[nodiscard]] qreal basketItemHeight() const;
    [[nodiscard]] qreal imageWidth() const;
    [[nodiscard]] qreal imageHeight() const;
    [[nodiscard]] qreal statusLabelWidth() const;
    // The gap between the basket and the summary.
    [[nodiscard]] static qreal columnSpacing() { return 16; }

    // The basket's and the summary's widths in a row of `rowWidth`. The window's width is an argument,
    // not the object's, so that a QML binding that calls them follows a change of the screen class.
    [[nodiscard]] static QList<qreal> columnWidths(qreal rowWidth, double windowWidth);
    Q_INVOKABLE static qreal basketWidth(qreal rowWidth, double windowWidth) {
        return columnWidths(rowWidth, windowWidth).at(0);
    }
    Q_INVOKABLE static qreal summaryWidth(qreal rowWidth, double windowWidth) {
        return columnWidths(rowWidth, windowWidth).at(1);
    }
};

} // namespace orvanta::screens::proforma_invoice
