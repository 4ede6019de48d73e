/*
 * Maps an order's numeric status to its pill of text, text colour and background colour; an absent
 * status or an unknown code gives the default pill.
 */
#include "orvanta/screens/wallet/wallet_status_label.h"

namespace orvanta::screens::wallet {

StatusPill walletStatusLabel(std::optional<qint64> status) {
    if (!status) {
        return {};
    }
    switch (*status) {
    // Statuses 0 and 1 differ only in their text; both use the same colour pair.
    case 0:
        return StatusPill::of(QStringLiteral("در انتظار پرداخت"), 0xFF50A5F1, 0x3350A5F1);
    case 1:
        return StatusPill::of(QStringLiteral("در حال پردازش"), 0xFF50A5F1, 0x3350A5F1);
    case 2:
        return StatusPill::of(QStringLiteral("موفق"), 0xFF34C38F, 0xFFDAF4EB);
    case 3:
        return StatusPill::of(QStringLiteral("نا موفق"), 0xFFF46A6A, 0xFFFDE4E4);
    case 4:
        return StatusPill::of(QStringLiteral("انصراف"), 0xFFF46A6A, 0xFFFEE5E4);
    default:
        return {};
    }
}

} // namespace orvanta::screens::wallet
