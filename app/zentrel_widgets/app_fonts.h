#pragma once

#include <QString>

namespace zentrel_widgets {

// Loads the bundled Vazirmatn from <assets>/fonts, puts it in place of the family "iransans" that every
// screen names, and makes "iransans" the application's font. False when no font file could be loaded.
bool installAppFonts(const QString& assetsPath);

// The same in two steps, so that the first frame waits only for what it draws: the weights of the first
// screen (the splash draws Regular and Light) with the substitution and the application font, then,
// once that frame is on the screen, the remaining weights.
bool installFirstScreenFonts(const QString& assetsPath);
void installRemainingFonts(const QString& assetsPath);

} // namespace zentrel_widgets
