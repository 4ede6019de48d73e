#pragma once

#include <QMarginsF>

namespace responsive_tools {

// The main pages' side inset by window width.
class ResponsiveSizes {
public:
    // Left and right get the inset plus `extraCustomSize`; top and bottom are 0.
    [[nodiscard]] static QMarginsF getMainScreenPaddingSize(double width, int extraCustomSize = 0);
    [[nodiscard]] static double mainScreenInset(double width);
};

} // namespace responsive_tools
