#pragma once

#include "orvanta/screens/wallet/window_width_layout.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::wallet {

// The wallet page's sizes for the screen class of a window width: the header cards side by side (large,
// medium) or one below the other (small), the orders in a box with their column titles (large, medium) or as
// cards (small), and the flex shares of the rows.
class WalletLayout : public orvanta::screens::wallet::WindowWidthLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool headerStacked READ small NOTIFY layoutChanged)
    Q_PROPERTY(bool ordersBoxed READ wide NOTIFY layoutChanged)
    Q_PROPERTY(bool showsOrdersHeader READ wide NOTIFY layoutChanged)
    Q_PROPERTY(qreal balanceCardHeight READ balanceCardHeight NOTIFY layoutChanged)
    // The invoice card's height on large and medium screens; on small ones it is as high as its content.
    Q_PROPERTY(bool invoiceCardFixedHeight READ wide NOTIFY layoutChanged)
    Q_PROPERTY(qreal invoiceCardHeight READ invoiceCardHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal statusLabelWidth READ statusLabelWidth NOTIFY layoutChanged)
    // The orders header's inner space and the font sizes of its amount title.
    Q_PROPERTY(qreal headerLeftPadding READ headerSidePadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal headerRightPadding READ headerSidePadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal headerTopPadding READ headerTopPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal headerBottomPadding READ headerBottomPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal amountTitleSize READ amountTitleSize NOTIFY layoutChanged)
    Q_PROPERTY(qreal tomanTitleSize READ tomanTitleSize NOTIFY layoutChanged)
    Q_PROPERTY(qreal cardSpacing READ cardSpacing CONSTANT)

public:
    using WindowWidthLayout::WindowWidthLayout;

    [[nodiscard]] qreal balanceCardHeight() const;
    [[nodiscard]] qreal invoiceCardHeight() const;
    [[nodiscard]] qreal statusLabelWidth() const;
    [[nodiscard]] qreal headerSidePadding() const;
    [[nodiscard]] qreal headerTopPadding() const { return 20; }
    [[nodiscard]] qreal headerBottomPadding() const;
    [[nodiscard]] qreal amountTitleSize() const;
    [[nodiscard]] qreal tomanTitleSize() const;
    // The gap between the two header cards, side by side or stacked.
    [[nodiscard]] static qreal cardSpacing() { return 16; }

    // The widths below take the window's width as an argument, not from the object, so that a QML binding
    // that calls them follows a change of the screen class.

    // The balance card's and the invoice card's widths in a header row of `rowWidth` (flex 124 beside
    // 360 on large screens, 240 on medium ones).
    [[nodiscard]] static QList<qreal> headerCardWidths(qreal rowWidth, double windowWidth);
    Q_INVOKABLE static qreal balanceCardWidth(qreal rowWidth, double windowWidth) {
        return headerCardWidths(rowWidth, windowWidth).at(0);
    }
    Q_INVOKABLE static qreal invoiceCardWidth(qreal rowWidth, double windowWidth) {
        return headerCardWidths(rowWidth, windowWidth).at(1);
    }
    // The five columns of the orders header and the large rows: tracking number, description, amount and
    // date by flex 11, 30, 11 and 10, then the status in its fixed width.
    [[nodiscard]] static QList<qreal> orderColumnWidths(qreal rowWidth, double windowWidth);
    Q_INVOKABLE static qreal orderColumnWidth(qreal rowWidth, double windowWidth, int column) {
        return orderColumnWidths(rowWidth, windowWidth).value(column);
    }
    // The balance card's free height split between the space under the title, the amounts, the space
    // above the note and the space under it (weights 2, 8, 2 and 4).
    [[nodiscard]] static QList<qreal> balanceCardShares(qreal freeHeight);
    Q_INVOKABLE static qreal balanceCardShare(qreal freeHeight, int part) {
        return balanceCardShares(freeHeight).value(part);
    }
};

} // namespace orvanta::screens::wallet
