#include "orvanta/screens/proforma_invoice/invoice_layout.h"

namespace orvanta::screens::proforma_invoice {

qreal InvoiceLayout::basketItemHeight() const {
    return byScreen<qreal>(windowWidth(), 143, 108, 340);
}

qreal InvoiceLayout::imageWidth() const {
    // Small screens: the full width of the line, which the view knows.
    return byScreen<qreal>(windowWidth(), 258, 168, 0);
}

qreal InvoiceLayout::imageHeight() const {
    // Large and medium: the full height of the line.
    return byScreen<qreal>(windowWidth(), basketItemHeight(), basketItemHeight(), 220);
}

qreal InvoiceLayout::statusLabelWidth() const {
    return byScreen<qreal>(windowWidth(), 100, 90, 90);
}

QList<qreal> InvoiceLayout::columnWidths(qreal rowWidth, double windowWidth) {
    return twoColumnWidths(rowWidth, windowWidth, byScreen<qreal>(windowWidth, 940, 440, 440),
                           byScreen<qreal>(windowWidth, 460, 250, 250), columnSpacing());
}

} // namespace orvanta::screens::proforma_invoice
