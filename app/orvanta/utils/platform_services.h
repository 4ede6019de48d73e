#pragma once

namespace engine {
class ServiceRegistry;
}

namespace orvanta::utils {

// The platform services the engine handed to the application's entry. The start-up sets them before any
// screen runs; tests put a registry of fakes in place.
void setPlatformServices(engine::ServiceRegistry* services);
// Nothing before the start-up set them.
engine::ServiceRegistry* platformServices();

} // namespace orvanta::utils
