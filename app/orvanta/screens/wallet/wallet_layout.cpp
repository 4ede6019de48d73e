/*
 * Derives the wallet page's sizes from the window's screen class, and splits row widths and card
 * heights into flex shares.
 */
#include "orvanta/screens/wallet/wallet_layout.h"

#include "orvanta/screens/wallet/flex_shares.h"

namespace orvanta::screens::wallet {

qreal WalletLayout::balanceCardHeight() const {
    return byScreen<qreal>(windowWidth(), 140, 136, 140);
}

qreal WalletLayout::invoiceCardHeight() const {
    // Zero on small screens, where the card's height follows its content.
    return byScreen<qreal>(windowWidth(), 140, 136, 0);
}

qreal WalletLayout::statusLabelWidth() const {
    // Taken from the column split, whose last entry is the fixed status width whatever the row
    // width.
    return orderColumnWidths(0, windowWidth()).last();
}

qreal WalletLayout::headerSidePadding() const {
    return byScreen<qreal>(windowWidth(), 40, 16, 16);
}

qreal WalletLayout::headerBottomPadding() const {
    return byScreen<qreal>(windowWidth(), 17, 21, 21);
}

qreal WalletLayout::amountTitleSize() const {
    return byScreen<qreal>(windowWidth(), 15, 14, 14);
}

qreal WalletLayout::tomanTitleSize() const {
    return byScreen<qreal>(windowWidth(), 13, 12, 12);
}

QList<qreal> WalletLayout::headerCardWidths(qreal rowWidth, double windowWidth) {
    return twoColumnWidths(rowWidth, windowWidth, 124, byScreen<qreal>(windowWidth, 360, 240, 240),
                           cardSpacing());
}

QList<qreal> WalletLayout::orderColumnWidths(qreal rowWidth, double windowWidth) {
    const qreal status = byScreen<qreal>(windowWidth, 100, 90, 90);
    // The status width comes off the row first; e.g. a 1000 row on a large screen leaves 900,
    // split 11:30:11:10 into about 159.7, 435.5, 159.7 and 145.2.
    QList<qreal> widths = flexShares(rowWidth, {11, 30, 11, 10}, status);
    widths.append(status);
    return widths;
}

QList<qreal> WalletLayout::balanceCardShares(qreal freeHeight) {
    return flexShares(freeHeight, {2, 8, 2, 4});
}

} // namespace orvanta::screens::wallet
