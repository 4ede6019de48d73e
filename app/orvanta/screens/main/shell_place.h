#pragma once

#include "responsive_tools/screen_type.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvanta::screens::main {

// Where the learner is, as the main screen's band and drawer show it.
struct ShellPlace {
    Q_GADGET
    QML_VALUE_TYPE(shellPlace)
    // Any location but "/", "/main/dashboard" and "/main/wallet".
    Q_PROPERTY(bool subPage MEMBER subPage CONSTANT)
    // The tab bar's selected tab: 1 on "/main/wallet", else 0.
    Q_PROPERTY(int tabIndex MEMBER tabIndex CONSTANT)
    // The drawer's highlighted row: 1 on "/main/wallet", else 0 (the dashboard on every other page).
    Q_PROPERTY(int drawerIndex MEMBER drawerIndex CONSTANT)
    // What the band shows at its start: the back button on a sub-page, else the tab bar on large and
    // medium screens and the drawer's menu button on small ones.
    Q_PROPERTY(bool showsBackButton MEMBER showsBackButton CONSTANT)
    Q_PROPERTY(bool showsTabBar MEMBER showsTabBar CONSTANT)
    Q_PROPERTY(bool showsMenuButton MEMBER showsMenuButton CONSTANT)

public:
    bool subPage = false;
    int tabIndex = 0;
    int drawerIndex = 0;
    bool showsBackButton = false;
    bool showsTabBar = false;
    bool showsMenuButton = false;

    [[nodiscard]] static ShellPlace of(const QString& location,
                                       responsive_tools::ScreenType::Value screenType);
    // "/", "/main/dashboard" and "/main/wallet", compared as whole texts.
    [[nodiscard]] static bool isHomeLocation(const QString& location);

    friend bool operator==(const ShellPlace&, const ShellPlace&) = default;
};

} // namespace orvanta::screens::main
