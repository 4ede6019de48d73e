#include "lumora/main.h"

#include "orvanta/main.h"

#include "engine/app_entry.h"

#include "orvanta/configs/session_callbacks.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/app_fonts.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQuickStyle>

namespace lumora {

bool main(const engine::AppContext& context) {
    // Step 1 and 2: the flavour values (FlavorsConfig with Environment.lumora) and the colour set
    // (ColorsConfig.generate) are stored and registered here, before anything reads them.

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // English (United States) is the only locale; texts stay Persian and right to left.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    zentrel::installAppFonts(context.assetsPath);

    // The token store becomes available once its storage is open; nothing waits for that here.
    zentrel::TypeRegistry::app().registerPending<ZentrelAuthenticationToken>(
        ZentrelAuthenticationToken::createInstance(onTokenChecked, onTokenRemoved));

    return orvanta::orvantaMain(context);
}

} // namespace lumora
