#include "zentrel_authentication_fast_responsive/captcha_dialog.h"

#include "orvanta/routes/router.h"

namespace zentrel_authentication_fast_responsive {

const QUrl CaptchaDialog::component(
    QStringLiteral("qrc:/qt/qml/Zentrel/AuthenticationFastResponsive/CaptchaDialog.qml"));

void CaptchaDialog::show() {
    if (orvanta::routes::Router* router = orvanta::routes::Router::appRouter()) {
        router->dialogs().open(component, {}, /*dismissible=*/false);
    }
}

} // namespace zentrel_authentication_fast_responsive
