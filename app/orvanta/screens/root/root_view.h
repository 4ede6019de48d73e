#pragma once

#include <QString>

#include <functional>

namespace orvanta::screens::root {

// The path the root view's outlet shows while the current route is "/" itself: "/splash" until the splash
// has completed (and while the token store's storage is still opening), then "/main" with a stored token
// and "/login" without one. Asked anew at every rebuild.
QString getInitView();

// Tells the root view whether the splash has completed; the splash's state holder plugs in here, and its
// first read creates that holder. Until something is set, the splash shows.
void setSplashCompleted(std::function<bool()> isCompleted);

} // namespace orvanta::screens::root
