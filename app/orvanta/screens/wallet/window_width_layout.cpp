/*
 * Holds the window width that QML writes and emits layoutChanged when it changes; twoColumnWidths
 * gives each column the full row on small screens, else splits the row by flex shares.
 */
#include "orvanta/screens/wallet/window_width_layout.h"

#include "orvanta/screens/wallet/flex_shares.h"

#include <cmath>

namespace orvanta::screens::wallet {

WindowWidthLayout::WindowWidthLayout(QObject* parent)
    : QObject(parent) {}

void WindowWidthLayout::setWindowWidth(double width) {
    // NaN never equals itself, so this check keeps a repeated NaN write, such as the unset
    // starting width, from emitting again.
    if (width == m_windowWidth || (std::isnan(width) && std::isnan(m_windowWidth))) {
        return;
    }
    m_windowWidth = width;
    emit layoutChanged();
}

QList<qreal> WindowWidthLayout::twoColumnWidths(qreal rowWidth, double windowWidth, qreal firstFlex,
                                                qreal secondFlex, qreal spacing) {
    if (isSmall(windowWidth)) {
        return {rowWidth, rowWidth};
    }
    return flexShares(rowWidth, {firstFlex, secondFlex}, spacing);
}

} // namespace orvanta::screens::wallet
