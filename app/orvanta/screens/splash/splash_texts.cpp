#include "orvanta/screens/splash/splash_texts.h"

#include "app_services/app_services.h"

#include "zentrel_widgets/flavors_config.h"

namespace orvanta::screens::splash {

QString SplashTexts::splashText() {
    // Read by a view: a start-up that has not set the flavour yet must not throw through the QML engine.
    const app_services::AppServices& services = app_services::AppServices::instance();
    if (!services.hasFlavour()) {
        return {};
    }
    return services.flavour().getString(zentrel_widgets::Keys::splashText).value_or(QString());
}

QString SplashTexts::retryLabel() {
    return QStringLiteral("تلاش مجدد");
}

} // namespace orvanta::screens::splash
