/*
 * Keeps one process-wide Navigator pointer: setApp stores it and app returns it, null until
 * something is stored.
 */
#include "orvanta/routes/navigator.h"

namespace orvanta::routes {

namespace {
Navigator* g_navigator = nullptr;
}

Navigator* Navigator::app() {
    return g_navigator;
}

void Navigator::setApp(Navigator* navigator) {
    g_navigator = navigator;
}

} // namespace orvanta::routes
