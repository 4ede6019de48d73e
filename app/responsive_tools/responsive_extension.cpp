/*
 * Maps a width in logical pixels to a screen class: up to 700 is small, above 700 and below 1280
 * is medium, and from 1280 on is large.
 */
#include "responsive_tools/responsive_extension.h"

#include <cmath>

namespace responsive_tools {

ScreenType::Value ResponsiveExtension::screenType(double width) {
    if (width >= 1280) {
        return ScreenType::large;
    }
    if (width > 700) {
        return ScreenType::medium;
    }
    // NaN fails both comparisons above, yet isScreenSizeSmall is false for it.
    return ScreenType::small; // also a width that is not a number
}

bool ResponsiveExtension::isScreenSizeSmall(double width) {
    return width <= 700;
}

bool ResponsiveExtension::isScreenSizeMedium(double width) {
    return width > 700 && width < 1280;
}

bool ResponsiveExtension::isScreenSizeLarge(double width) {
    return width >= 1280;
}

} // namespace responsive_tools
