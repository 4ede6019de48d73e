#include "lumora/main.h"

#include "app_services/app_services.h"

#include "orvanta/main.h"

#include "engine/app_entry.h"

#include "orvanta/configs/session_callbacks.h"
#include "zentrel_authentication_token/zentrel_authentication_token.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/app_fonts.h"
#include "zentrel_widgets/colors_config.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/qt_translations.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQuickStyle>

#include <QQuickWindow>
#include <utility>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace lumora {

bool main(const engine::AppContext& context) {
    return main(context, zentrel_widgets::lumoraFlavorsConfig());
}

bool main(const engine::AppContext& context, zentrel_widgets::FlavorsConfig flavour) {
    // Whatever the process writes from here on is the learner's alone: the application's own files and
    // folders, and the caches of the toolkit and the libraries beneath it. On Windows the profile folder
    // does this already.
#if defined(Q_OS_UNIX)
    ::umask(S_IRWXG | S_IRWXO);
#endif

    // The composition root of the process: everything below is its, or reads from it.
    app_services::AppServices& services = app_services::AppServices::instance();

    // The flavour values and the colour set, before anything reads them.
    services.setFlavour(std::move(flavour));
    zentrel_widgets::ColorsConfig::generate(services.typeRegistry());

    // The toolkit's binding: the Material style, right to left, one locale and the bundled font.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // English (United States) is the only locale; texts stay Persian and right to left.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // What Qt itself draws (the file dialogs, standard buttons) in Persian where Qt's translations are
    // installed, for as long as the process runs.
    zentrel_widgets::installQtTranslations(QCoreApplication::instance());
    // The first frame waits only for the weights it draws; the others follow once it is on the screen.
    zentrel_widgets::installFirstScreenFonts(context.assetsPath);
    QObject::connect(
        context.window, &QQuickWindow::frameSwapped, context.window,
        [assets = context.assetsPath] { zentrel_widgets::installRemainingFonts(assets); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

    // The token store becomes available once its storage is open; nothing waits for that here.
    services.typeRegistry().registerPending<zentrel_authentication_token::ZentrelAuthenticationToken>(
        zentrel_authentication_token::ZentrelAuthenticationToken::createInstance(
            [&services] { services.sessionCallbacks().onTokenChecked(); },
            [&services] { return services.sessionCallbacks().onTokenRemoved(); }));

    // The learning application, which the entry does not wait for.
    return orvanta::orvantaMain(context, services);
}

} // namespace lumora
