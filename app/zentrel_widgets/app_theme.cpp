/*
 * Holds the two theme values that need code: the swatch of the primary colour, and the border
 * colour picked from a field's state.
 */
#include "zentrel_widgets/app_theme.h"

namespace zentrel_widgets {

QVariantMap AppTheme::primarySwatch() {
    // The ten-step swatch of 0xFF004C52: tints 0.9 … 0.2, the colour itself, shades 0.1 … 0.4.
    static const QVariantMap swatch{
        {QStringLiteral("50"), QColor::fromRgba(0xFFE6EDEE)},
        {QStringLiteral("100"), QColor::fromRgba(0xFFCCDBDC)},
        {QStringLiteral("200"), QColor::fromRgba(0xFF99B7BA)},
        {QStringLiteral("300"), QColor::fromRgba(0xFF669497)},
        {QStringLiteral("400"), QColor::fromRgba(0xFF337075)},
        {QStringLiteral("500"), QColor::fromRgba(0xFF004C52)},
        {QStringLiteral("600"), QColor::fromRgba(0xFF00444A)},
        {QStringLiteral("700"), QColor::fromRgba(0xFF003D42)},
        {QStringLiteral("800"), QColor::fromRgba(0xFF003539)},
        {QStringLiteral("900"), QColor::fromRgba(0xFF002E31)},
    };
    return swatch;
}

QColor AppTheme::inputBorderFor(bool focused, bool error) {
    // Error wins over focus: focused and in error gives the error colour, and neither gives the
    // plain border.
    if (error) {
        return inputBorderError();
    }
    return focused ? inputBorderFocused() : inputBorder();
}

} // namespace zentrel_widgets
