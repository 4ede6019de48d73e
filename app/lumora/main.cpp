#include "lumora/main.h"

#include "orvanta/main.h"

#include "engine/app_entry.h"

#include "orvanta/configs/session_callbacks.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/app_fonts.h"
#include "zentrel_widgets/colors_config.h"
#include "zentrel_widgets/flavors_config.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQuickStyle>
#include <QQuickWindow>

namespace lumora {

bool main(const engine::AppContext& context) {
    // Steps 1 and 2: the flavour values and the colour set, before anything reads them.
    FlavorsConfig::setInstance(lumoraFlavorsConfig());
    ColorsConfig::generate();

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // English (United States) is the only locale; texts stay Persian and right to left.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The first frame waits only for the weights it draws; the others follow once it is on the screen.
    zentrel::installFirstScreenFonts(context.assetsPath);
    QObject::connect(
        context.window, &QQuickWindow::frameSwapped, context.window,
        [assets = context.assetsPath] { zentrel::installRemainingFonts(assets); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

    // The token store becomes available once its storage is open; nothing waits for that here.
    zentrel::TypeRegistry::app().registerPending<ZentrelAuthenticationToken>(
        ZentrelAuthenticationToken::createInstance(onTokenChecked, onTokenRemoved));

    return orvanta::orvantaMain(context);
}

} // namespace lumora
