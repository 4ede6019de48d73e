/*
 * Derives what the main screen's band and drawer show from a location and a screen size.
 */
#include "orvanta/screens/main/shell_place.h"

namespace orvanta::screens::main {

namespace {
const QString kWallet = QStringLiteral("/main/wallet");
} // namespace

bool ShellPlace::isHomeLocation(const QString& location) {
    return location == QLatin1String("/") || location == QLatin1String("/main/dashboard") ||
           location == kWallet;
}

ShellPlace ShellPlace::of(const QString& location, responsive_tools::ScreenType::Value screenType) {
    ShellPlace place;
    place.subPage = !isHomeLocation(location);
    // Only the wallet gives 1; a sub-page such as "/main/profile" gives 0.
    place.tabIndex = location == kWallet ? 1 : 0;
    place.drawerIndex = place.tabIndex;
    place.showsBackButton = place.subPage;
    // On a home location exactly one of the tab bar and the menu button shows, chosen by whether
    // the screen is small; on a sub-page neither shows.
    place.showsTabBar = !place.subPage && screenType != responsive_tools::ScreenType::small;
    place.showsMenuButton = !place.subPage && screenType == responsive_tools::ScreenType::small;
    return place;
}

} // namespace orvanta::screens::main
