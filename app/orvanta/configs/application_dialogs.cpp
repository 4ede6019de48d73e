/*
 * Binds the composition root's two dialog callbacks, closing every dialog and opening the captcha,
 * to the root router's dialog host, which both look up again each time they run.
 */
#include "orvanta/configs/application_dialogs.h"

#include "app_services/app_services.h"
#include "orvanta/routes/router.h"
#include "zentrel_authentication_fast_responsive/captcha_dialog.h"
#include "zentrel_widgets/dialog_host.h"

namespace orvanta::configs {

void useApplicationDialogs(app_services::AppServices& services) {
    // Null while the services hold no router, so both callbacks then do nothing.
    const auto dialogs = [&services]() -> zentrel_widgets::DialogHost* {
        routes::Router* router = services.router();
        return router ? &router->dialogs() : nullptr;
    };
    services.setDialogCloser([dialogs] {
        if (zentrel_widgets::DialogHost* host = dialogs()) {
            host->closeAll();
        }
    });
    using zentrel_authentication_fast_responsive::CaptchaDialog;
    const CaptchaDialog::Collaborators captcha{[dialogs](const QUrl& component) {
        if (zentrel_widgets::DialogHost* host = dialogs()) {
            // Opened with no properties and not dismissible.
            host->open(component, {}, /*dismissible=*/false);
        }
    }};
    // The collaborators are copied into the opener, so it keeps the lookup after this function
    // returns.
    services.setCaptchaDialogOpener([captcha] { CaptchaDialog::show(captcha); });
}

} // namespace orvanta::configs
