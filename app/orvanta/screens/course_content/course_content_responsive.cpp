/*
 * Turns a window width into the course content screen's layout numbers: which view applies, the
 * side panel's flex share and width, and the drawer's width.
 */
#include "orvanta/screens/course_content/course_content_responsive.h"

#include <algorithm>
#include <cmath>

namespace orvanta::screens::course_content {

bool isSingleViewSize(double width) {
    // A NaN width fails the >= test in isDoubleViewSize, so it counts as single view here.
    return !isDoubleViewSize(width);
}

bool isDoubleViewSize(double width) {
    return width >= doubleViewMinimumWidth;
}

int sidePanelFlex(double width) {
    if (width < 1000) {
        return 750;
    }
    if (width < 1100) {
        return 700;
    }
    if (width < 1200) {
        return 600;
    }
    if (width < 1400) {
        return 550;
    }
    return 480;
}

double sidePanelWidth(double width) {
    if (!std::isfinite(width) || width <= 0) {
        return 0;
    }
    const int flex = sidePanelFlex(width);
    // Example: a width of 1000 gets flex 700, so 1000 * 700 / 2125 ≈ 329.4.
    return width * flex / (flex + contentFlex);
}

double menuWidth(double width) {
    if (!std::isfinite(width) || width <= 0) {
        return 0;
    }
    return std::min(width * 0.85, 340.0);
}

} // namespace orvanta::screens::course_content
