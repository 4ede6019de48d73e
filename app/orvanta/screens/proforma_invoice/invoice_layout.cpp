#include "orvanta/screens/proforma_invoice/invoice_layout.h"

#include "orvanta/screens/wallet/flex_shares.h"
#include "responsive_tools/responsive_extension.h"

#include <cmath>

namespace orvanta::screens::proforma_invoice {

namespace {

qreal byScreen(double width, qreal large, qreal medium, qreal small) {
    return responsive_tools::ResponsiveExtension::getValueForScreenType(width, large, medium, small);
}

} // namespace

InvoiceLayout::InvoiceLayout(QObject* parent)
    : QObject(parent) {}

void InvoiceLayout::setWindowWidth(double width) {
    if (width == m_windowWidth || (std::isnan(width) && std::isnan(m_windowWidth))) {
        return;
    }
    m_windowWidth = width;
    emit layoutChanged();
}

bool InvoiceLayout::small() const {
    return responsive_tools::ResponsiveExtension::getValueForScreenType(m_windowWidth, false, false, true);
}

qreal InvoiceLayout::basketItemHeight() const {
    return byScreen(m_windowWidth, 143, 108, 340);
}

qreal InvoiceLayout::imageWidth() const {
    // Small screens: the full width of the line, which the view knows.
    return byScreen(m_windowWidth, 258, 168, 0);
}

qreal InvoiceLayout::imageHeight() const {
    // Large and medium: the full height of the line.
    return byScreen(m_windowWidth, basketItemHeight(), basketItemHeight(), 220);
}

qreal InvoiceLayout::statusLabelWidth() const {
    return byScreen(m_windowWidth, 100, 90, 90);
}

QList<qreal> InvoiceLayout::columnWidths(qreal rowWidth, double windowWidth) {
    if (responsive_tools::ResponsiveExtension::getValueForScreenType(windowWidth, false, false, true)) {
        return {rowWidth, rowWidth};
    }
    return wallet::flexShares(rowWidth,
                              {byScreen(windowWidth, 940, 440, 440), byScreen(windowWidth, 460, 250, 250)},
                              columnSpacing());
}

} // namespace orvanta::screens::proforma_invoice
