/*
 * Answers each query of the QML-facing context by passing its stored width to ResponsiveExtension
 * or ResponsiveSizes. The class bounds, font sizes and inset therefore live in one place, and the
 * context adds no rules of its own. Because the context is a value type, QML re-reads these
 * whenever the attached object hands it a new width.
 */
#include "responsive_tools/screen_context.h"

#include "responsive_tools/responsive_extension.h"
#include "responsive_tools/responsive_sizes.h"

namespace responsive_tools {

ScreenType::Value ScreenContext::screenType() const {
    return ResponsiveExtension::screenType(width);
}

bool ScreenContext::isScreenSizeSmall() const {
    return ResponsiveExtension::isScreenSizeSmall(width);
}

bool ScreenContext::isScreenSizeMedium() const {
    return ResponsiveExtension::isScreenSizeMedium(width);
}

bool ScreenContext::isScreenSizeLarge() const {
    return ResponsiveExtension::isScreenSizeLarge(width);
}

double ScreenContext::fontNormal() const {
    return ResponsiveExtension::fontNormal(width);
}

double ScreenContext::fontMedium() const {
    return ResponsiveExtension::fontMedium(width);
}

double ScreenContext::fontLarge() const {
    return ResponsiveExtension::fontLarge(width);
}

double ScreenContext::fontLarge2X() const {
    return ResponsiveExtension::fontLarge2X(width);
}

double ScreenContext::fontLarge4X() const {
    return ResponsiveExtension::fontLarge4X(width);
}

QVariant ScreenContext::getValueForScreenType(const QVariant& large, const QVariant& medium,
                                              const QVariant& small) const {
    // The template returns a reference to one of the three arguments, and it is copied into the
    // result here. With a NaN width QML gets `small`.
    return ResponsiveExtension::getValueForScreenType(width, large, medium, small);
}

double ScreenContext::getMainScreenPaddingSize(int extraCustomSize) const {
    // Both side margins are equal, so the left one alone is the inset. For example, width 1000
    // with extra 8 gives 84 + 8 = 92.
    return ResponsiveSizes::getMainScreenPaddingSize(width, extraCustomSize).left();
}

} // namespace responsive_tools
