/*
 * Maps a basket line's numeric status, and for status 1 its order number, to a Persian text and
 * then to a coloured pill. getText and basketStatusLabel switch on the same cases, so a new status
 * must be added to both.
 */
#include "orvanta/screens/proforma_invoice/basket_status_label.h"

namespace orvanta::screens::proforma_invoice {

namespace {

// An order of 0 counts as no instalment, as an absent one does; e.g. status 1 with order 3 gives
// the instalment text followed by 3.
bool isInstalment(std::optional<qint64> order) {
    return order && *order != 0;
}

} // namespace

QString getText(std::optional<qint64> status, std::optional<qint64> order) {
    if (!status) {
        return {};
    }
    switch (*status) {
    case 0:
        return QStringLiteral("در انتظار پرداخت");
    case 1:
        return isInstalment(order) ? QStringLiteral("قسط ") + QString::number(*order)
                                   : QStringLiteral("در حال پردازش");
    case 2:
        return QStringLiteral("موفق");
    case 3:
        return QStringLiteral("نا موفق");
    default:
        return {};
    }
}

wallet::StatusPill basketStatusLabel(std::optional<qint64> status, std::optional<qint64> order) {
    using wallet::StatusPill;
    const QString text = getText(status, order);
    // The text is built first but unused here: no status gives the default pill, with empty text
    // and transparent colours.
    if (!status) {
        return {};
    }
    switch (*status) {
    case 0:
        return StatusPill::of(text, 0xFF50A5F1, 0x3350A5F1);
    // Instalments get their own colours; a plain status 1 shares status 0's colours.
    case 1:
        return isInstalment(order) ? StatusPill::of(text, 0xFFF1B44D, 0xFFFDF0DD)
                                   : StatusPill::of(text, 0xFF50A5F1, 0x3350A5F1);
    case 2:
        return StatusPill::of(text, 0xFF34C38F, 0xFFDAF4EB);
    case 3:
        return StatusPill::of(text, 0xFFF46A6A, 0xFFFDE4E4);
    default:
        return {};
    }
}

} // namespace orvanta::screens::proforma_invoice
