#pragma once

#include "app_services/app_services.h"

#include <QString>

namespace orvanta::screens::root {

// The path the root view's outlet shows while the current route is "/" itself: "/splash" until the splash
// has completed (AppServices::splashCompleted(), and while the token store's storage is still opening),
// then "/main" with a stored token and "/login" without one. Asked anew at every rebuild.
QString getInitView(app_services::AppServices& services = app_services::AppServices::instance());

} // namespace orvanta::screens::root
