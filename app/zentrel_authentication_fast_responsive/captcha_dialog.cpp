/*
 * Opens the captcha dialog's QML component through the bound opener.
 */
#include "zentrel_authentication_fast_responsive/captcha_dialog.h"

namespace zentrel_authentication_fast_responsive {

const QUrl CaptchaDialog::component(
    QStringLiteral("qrc:/qt/qml/Zentrel/AuthenticationFastResponsive/CaptchaDialog.qml"));

void CaptchaDialog::show(const Collaborators& collaborators) {
    // Calling an empty std::function throws, so an unbound opener is skipped.
    if (collaborators.openDialog) {
        collaborators.openDialog(component);
    }
}

} // namespace zentrel_authentication_fast_responsive
