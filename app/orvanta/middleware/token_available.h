#pragma once

#include "app_services/app_services.h"

namespace orvanta::middleware {

// Whether the token store of `registry` reports a stored token. False while its storage is still opening
// (no route is guarded before the splash has finished, by when it is open) and when it could not be
// opened.
bool storedTokenAvailable(
    zentrel_network::TypeRegistry& registry = app_services::AppServices::instance().typeRegistry());

} // namespace orvanta::middleware
