#pragma once

namespace orvanta::screens::course_content {

// The course content screen's own width classes: one column with a drawer below 850 logical pixels, the
// session list beside the content from 850 on.
inline constexpr double doubleViewMinimumWidth = 850;
// The content area's flex share; the side panel's is sidePanelFlex.
inline constexpr int contentFlex = 1425;

// Below 850 (a width that is not a number counts as narrow).
[[nodiscard]] bool isSingleViewSize(double width);
// 850 and more.
[[nodiscard]] bool isDoubleViewSize(double width);
// The side panel's flex share against the content's 1425: 750 below 1000, 700 below 1100, 600 below
// 1200, 550 below 1400, 480 from 1400 on.
[[nodiscard]] int sidePanelFlex(double width);
// The side panel's width in a row `width` wide.
[[nodiscard]] double sidePanelWidth(double width);
// The drawer's width: 0.85 of the window's, at most 340.
[[nodiscard]] double menuWidth(double width);

} // namespace orvanta::screens::course_content
