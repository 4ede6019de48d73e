#pragma once

namespace app_services {
class AppServices;
}
namespace engine {
struct AppContext;
}

namespace orvanta {

// The learning application's start-up, filling `services`: the HTTP client, the service locator, the
// media player, the documents folder and the image cache, then the root element. False when the root
// cannot be shown.
bool orvantaMain(const engine::AppContext& context, app_services::AppServices& services);

} // namespace orvanta
