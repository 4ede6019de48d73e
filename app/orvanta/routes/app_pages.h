#pragma once

#include "orvanta/routes/route_definition.h"

#include <functional>
#include <vector>

namespace orvanta::routes {

// The route tree of the application: one root page "/" with five children, "/main" with seven.
struct AppPages {
    using TokenAvailable = std::function<bool()>;

    // `tokenAvailable` is what the guards ask; the token store unless given.
    static std::vector<RouteDefinition> routes(const TokenAvailable& tokenAvailable = {});
};

} // namespace orvanta::routes
