/*
 * Derives a ten-step swatch from one colour by moving each channel part of the way toward 255
 * (tints) or toward 0 (shades). Each channel is rounded and clamped on its own.
 */
#include "zentrel_widgets/material_color.h"

#include <algorithm>
#include <cmath>

namespace zentrel_widgets {

namespace {

// std::round takes halves away from zero, in double precision.
int clampChannel(double value) {
    // NaN is checked first because std::clamp would pass it through and casting NaN to int is
    // undefined.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

} // namespace

// Moves the channel the given fraction of the way to 255; for example, channel 100 at 0.2 gives
// 100 + 31 = 131.
int tintValue(int channel, double factor) {
    return clampChannel(std::round(channel + (255 - channel) * factor));
}

// Subtracts the rounded fraction of the channel; for example, 200 at 0.3 gives 200 − 60 = 140.
int shadeValue(int channel, double factor) {
    return clampChannel(channel - std::round(channel * factor));
}

// Alpha is forced to 255, so a translucent input still yields opaque tints and shades.
QColor tintColor(const QColor& color, double factor) {
    return QColor(tintValue(color.red(), factor), tintValue(color.green(), factor),
                  tintValue(color.blue(), factor), 255);
}

QColor shadeColor(const QColor& color, double factor) {
    return QColor(shadeValue(color.red(), factor), shadeValue(color.green(), factor),
                  shadeValue(color.blue(), factor), 255);
}

// Key 500 keeps the input exactly, alpha included, while every other entry is opaque.
MaterialColor generateMaterialColor(const QColor& color) {
    return MaterialColor{color,
                         {
                             {50, tintColor(color, 0.9)},
                             {100, tintColor(color, 0.8)},
                             {200, tintColor(color, 0.6)},
                             {300, tintColor(color, 0.4)},
                             {400, tintColor(color, 0.2)},
                             {500, color},
                             {600, shadeColor(color, 0.1)},
                             {700, shadeColor(color, 0.2)},
                             {800, shadeColor(color, 0.3)},
                             {900, shadeColor(color, 0.4)},
                         }};
}

} // namespace zentrel_widgets
