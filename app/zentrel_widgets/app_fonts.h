#pragma once

#include <QString>

namespace zentrel_widgets {

// Loads the bundled Vazirmatn from <assets>/fonts, puts it in place of the family "iransans" that every
// screen names, and makes "iransans" the application's font. False when no font file could be loaded.
bool installAppFonts(const QString& assetsPath);

} // namespace zentrel_widgets
