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

namespace lumora {

bool main(const engine::AppContext& context) {
    // Steps 1 and 2: the flavour values and the colour set, before anything reads them.
    zentrel_widgets::FlavorsConfig::setInstance(zentrel_widgets::lumoraFlavorsConfig());
    zentrel_widgets::ColorsConfig::generate();

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // English (United States) is the only locale; texts stay Persian and right to left.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    zentrel_widgets::installAppFonts(context.assetsPath);

    // The token store becomes available once its storage is open; nothing waits for that here.
    zentrel_network::TypeRegistry::app()
        .registerPending<zentrel_authentication_token::ZentrelAuthenticationToken>(
            zentrel_authentication_token::ZentrelAuthenticationToken::createInstance(
                orvanta::configs::onTokenChecked, orvanta::configs::onTokenRemoved));

    return orvanta::orvantaMain(context);
}

} // namespace lumora
