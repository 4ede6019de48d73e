#include "url_opening_plugin.h"

#include "engine/service_registry.h"
#include "engine/services/url_launcher_service.h"
#include "engine/services/web_address.h"

#include <QDesktopServices>

#include <QLoggingCategory>

namespace {

// The one logging category of this plug-in.
Q_LOGGING_CATEGORY(lcUrlOpening, "lumora.plugins.url_opening", QtInfoMsg)

class DesktopUrlLauncher final : public engine::UrlLauncherService {
public:
    using UrlLauncherService::UrlLauncherService;

    QCoro::Task<bool> launch(QUrl url) override {
        if (!engine::isWebAddress(url)) {
            const QString scheme = url.scheme().toLower();
            // The address itself may carry a signed token, so only its scheme is named.
            qCWarning(lcUrlOpening, "url opening: refused an address with the scheme \"%s\"",
                      qPrintable(scheme));
            co_return false;
        }
        co_return QDesktopServices::openUrl(url);
    }
};

} // namespace

extern "C" void UrlOpeningPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add<engine::UrlLauncherService>(new DesktopUrlLauncher(registrar->owner()));
}
