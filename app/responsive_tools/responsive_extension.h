#pragma once

#include "responsive_tools/screen_type.h"

#include <QVariant>

namespace responsive_tools {

// The screen classes and font sizes of a window width in logical pixels. A width that is not a number
// picks the small value but is no class at all.
class ResponsiveExtension {
public:
    [[nodiscard]] static ScreenType::Value screenType(double width);
    [[nodiscard]] static bool isScreenSizeSmall(double width);
    [[nodiscard]] static bool isScreenSizeMedium(double width);
    [[nodiscard]] static bool isScreenSizeLarge(double width);

    // The value for the width's class, given in the order large, medium, small.
    template <class T>
    [[nodiscard]] static const T& getValueForScreenType(double width, const T& large, const T& medium,
                                                        const T& small) {
        switch (screenType(width)) {
        case ScreenType::large:
            return large;
        case ScreenType::medium:
            return medium;
        case ScreenType::small:
            break;
        }
        return small;
    }

    [[nodiscard]] static double fontNormal(double width) {
        return getValueForScreenType(width, 12.0, 12.0, 12.0);
    }
    [[nodiscard]] static double fontMedium(double width) {
        return getValueForScreenType(width, 14.0, 14.0, 14.0);
    }
    [[nodiscard]] static double fontLarge(double width) {
        return getValueForScreenType(width, 16.0, 16.0, 16.0);
    }
    [[nodiscard]] static double fontLarge2X(double width) {
        return getValueForScreenType(width, 18.0, 18.0, 18.0);
    }
    [[nodiscard]] static double fontLarge4X(double width) {
        return getValueForScreenType(width, 22.0, 22.0, 22.0);
    }
};

} // namespace responsive_tools
