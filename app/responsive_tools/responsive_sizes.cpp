/*
 * Computes the main pages' side inset as a piecewise function of width, then puts it on both the
 * left and right margins.
 */
#include "responsive_tools/responsive_sizes.h"

namespace responsive_tools {

double ResponsiveSizes::mainScreenInset(double width) {
    // Each later step that applies replaces the earlier value.
    double inset = 16;
    if (width > 500) {
        // Worked values: width 600 gives (600 - 500) / 2 + 16 = 66, width 800 gives 24, and width
        // 1000 gives (1000 - 900) / 2 + 34 = 84.
        inset = (width - 500) / 2 + 16;
    }
    if (width > 700) {
        inset = 24;
    }
    if (width > 900) {
        inset = (width - 900) / 2 + 34;
    }
    if (width >= 1280) {
        // Width 1280 gives 40, and width 1400 gives 100.
        inset = (width - 1280) / 2 + 40;
    }
    return inset;
}

QMarginsF ResponsiveSizes::getMainScreenPaddingSize(double width, int extraCustomSize) {
    const double side = mainScreenInset(width) + extraCustomSize;
    return {side, 0, side, 0};
}

} // namespace responsive_tools
