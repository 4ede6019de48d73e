#pragma once

#include <QUrl>

#include <functional>

namespace zentrel_authentication_fast_responsive {

// The captcha dialog, opened over whatever screen shows whenever the gateway answers HTTP 499. It owns
// its CaptchaCubit and cannot be dismissed: only a successful verification closes it, together with
// every dialog beneath it.
class CaptchaDialog {
public:
    struct Collaborators {
        // Opens `component` over the application as a dialog that cannot be dismissed; nothing when the
        // application has no window to open it over.
        std::function<void(const QUrl& component)> openDialog;
    };

    // Opens the dialog with `collaborators` and returns at once.
    static void show(const Collaborators& collaborators);

    static const QUrl component;
};

} // namespace zentrel_authentication_fast_responsive
