#include "orvanta/screens/wallet/wallet_layout.h"

#include "orvanta/screens/wallet/flex_shares.h"
#include "responsive_tools/responsive_extension.h"

#include <cmath>

namespace orvanta::screens::wallet {

WalletLayout::WalletLayout(QObject* parent)
    : QObject(parent) {}

namespace {

template <class T> T byScreen(double width, T large, T medium, T small) {
    return responsive_tools::ResponsiveExtension::getValueForScreenType(width, large, medium, small);
}

} // namespace

void WalletLayout::setWindowWidth(double width) {
    if (width == m_windowWidth || (std::isnan(width) && std::isnan(m_windowWidth))) {
        return;
    }
    m_windowWidth = width;
    emit layoutChanged();
}

bool WalletLayout::small() const {
    return byScreen(m_windowWidth, false, false, true);
}

qreal WalletLayout::balanceCardHeight() const {
    return byScreen<qreal>(m_windowWidth, 140, 136, 140);
}

qreal WalletLayout::invoiceCardHeight() const {
    return byScreen<qreal>(m_windowWidth, 140, 136, 0);
}

qreal WalletLayout::statusLabelWidth() const {
    return orderColumnWidths(0, m_windowWidth).last();
}

qreal WalletLayout::headerSidePadding() const {
    return byScreen<qreal>(m_windowWidth, 40, 16, 16);
}

qreal WalletLayout::headerBottomPadding() const {
    return byScreen<qreal>(m_windowWidth, 17, 21, 21);
}

qreal WalletLayout::amountTitleSize() const {
    return byScreen<qreal>(m_windowWidth, 15, 14, 14);
}

qreal WalletLayout::tomanTitleSize() const {
    return byScreen<qreal>(m_windowWidth, 13, 12, 12);
}

QList<qreal> WalletLayout::headerCardWidths(qreal rowWidth, double windowWidth) {
    if (byScreen(windowWidth, false, false, true)) {
        return {rowWidth, rowWidth};
    }
    const qreal invoiceFlex = byScreen<qreal>(windowWidth, 360, 240, 240);
    return flexShares(rowWidth, {124, invoiceFlex}, cardSpacing());
}

QList<qreal> WalletLayout::orderColumnWidths(qreal rowWidth, double windowWidth) {
    const qreal status = byScreen<qreal>(windowWidth, 100, 90, 90);
    QList<qreal> widths = flexShares(rowWidth, {11, 30, 11, 10}, status);
    widths.append(status);
    return widths;
}

QList<qreal> WalletLayout::balanceCardShares(qreal freeHeight) {
    return flexShares(freeHeight, {2, 8, 2, 4});
}

} // namespace orvanta::screens::wallet
