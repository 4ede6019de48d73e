#pragma once

#include <QUrl>

namespace zentrel_authentication_fast_responsive {

// The captcha dialog, opened over whatever screen shows whenever the gateway answers HTTP 499. It owns
// its CaptchaCubit and cannot be dismissed: only a successful verification closes it, together with
// every dialog beneath it.
class CaptchaDialog {
public:
    // Opens the dialog through the router's dialogs and returns at once. Nothing happens before the
    // application's root view exists.
    static void show();

    static const QUrl component;
};

} // namespace zentrel_authentication_fast_responsive
