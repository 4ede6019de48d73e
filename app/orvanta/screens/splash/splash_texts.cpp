#include "orvanta/screens/splash/splash_texts.h"

#include "zentrel_widgets/flavors_config.h"

namespace orvanta::screens::splash {

QString SplashTexts::splashText() {
    // Read by a view: a start-up that has not set the flavour yet must not throw through the QML engine.
    if (!zentrel_widgets::FlavorsConfig::hasInstance()) {
        return {};
    }
    return zentrel_widgets::FlavorsConfig::instance()
        .getString(zentrel_widgets::Keys::splashText)
        .value_or(QString());
}

QString SplashTexts::retryLabel() {
    return QStringLiteral("تلاش مجدد");
}

} // namespace orvanta::screens::splash
