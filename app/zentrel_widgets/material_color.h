#pragma once

#include <QColor>

#include <map>

namespace zentrel_widgets {

// A primary colour with its ten shades keyed 50, 100, 200, ..., 900; the colour itself is key 500.
struct MaterialColor {
    QColor value;
    std::map<int, QColor> swatch;

    [[nodiscard]] QColor shade(int key) const { return swatch.at(key); }
};

// The ten-step swatch of `color`: tints 0.9 ... 0.2 for 50 ... 400, shades 0.1 ... 0.4 for 600 ... 900.
MaterialColor generateMaterialColor(const QColor& color);
// One lighter (tint) or darker (shade) colour of full opacity.
QColor tintColor(const QColor& color, double factor);
QColor shadeColor(const QColor& color, double factor);
// One channel (0 ... 255): nearest whole number, halves away from zero, clamped to 0 ... 255.
int tintValue(int channel, double factor);
int shadeValue(int channel, double factor);

} // namespace zentrel_widgets
