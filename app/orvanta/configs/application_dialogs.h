#pragma once

namespace app_services {
class AppServices;
}

namespace orvanta::configs {

// Binds what the kit's sign-in does with dialogs to the router of `services`: "close all dialogs" and
// the captcha dialog the HTTP client opens on HTTP 499. The router is read each time, so a dialog asked
// for before the root view exists, or after it is gone, opens nothing.
void useApplicationDialogs(app_services::AppServices& services);

} // namespace orvanta::configs
