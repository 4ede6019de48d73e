#include "zentrel_authentication_fast_responsive/captcha_dialog.h"

#include "orvanta/routes/router.h"

const QUrl CaptchaDialog::component(
    QStringLiteral("qrc:/qt/qml/Zentrel/AuthenticationFastResponsive/CaptchaDialog.qml"));

void CaptchaDialog::show() {
    if (orvanta::Router* router = orvanta::Router::appRouter()) {
        router->dialogs().open(component, {}, /*dismissible=*/false);
    }
}
