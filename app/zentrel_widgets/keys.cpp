/*
 * Maps each Keys value to "Keys." followed by its name; a value outside the enum falls through to
 * the bare "Keys." prefix.
 */
#include "zentrel_widgets/keys.h"

namespace zentrel_widgets {

QString toString(Keys key) {
    // There is no default case, so adding a Keys member without a case here draws a -Wswitch
    // warning from common compilers.
    switch (key) {
    case Keys::appName:
        return QStringLiteral("Keys.appName");
    case Keys::appNamePersian:
        return QStringLiteral("Keys.appNamePersian");
    case Keys::baseUrl:
        return QStringLiteral("Keys.baseUrl");
    case Keys::xClientId:
        return QStringLiteral("Keys.xClientId");
    case Keys::initialRoute:
        return QStringLiteral("Keys.initialRoute");
    case Keys::splashText:
        return QStringLiteral("Keys.splashText");
    }
    return QStringLiteral("Keys.");
}

} // namespace zentrel_widgets
