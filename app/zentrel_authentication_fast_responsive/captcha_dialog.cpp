#include "zentrel_authentication_fast_responsive/captcha_dialog.h"

#include "app_services/app_services.h"

#include "orvanta/routes/router.h"

namespace zentrel_authentication_fast_responsive {

const QUrl CaptchaDialog::component(
    QStringLiteral("qrc:/qt/qml/Zentrel/AuthenticationFastResponsive/CaptchaDialog.qml"));

void CaptchaDialog::show() {
    if (orvanta::routes::Router* router = app_services::AppServices::instance().router()) {
        router->dialogs().open(component, {}, /*dismissible=*/false);
    }
}

} // namespace zentrel_authentication_fast_responsive
