#include "orvanta/screens/splash/splash_texts.h"

#include "zentrel_widgets/flavors_config.h"

QString SplashTexts::splashText() {
    // Read by a view: a start-up that has not set the flavour yet must not throw through the QML engine.
    if (!FlavorsConfig::hasInstance()) {
        return {};
    }
    return FlavorsConfig::instance().getString(Keys::splashText).value_or(QString());
}

QString SplashTexts::retryLabel() {
    return QStringLiteral("تلاش مجدد");
}
