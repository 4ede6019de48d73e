/*
 * Keeps the registry pointer in one file-local variable, stored and returned unchanged.
 */
#include "orvanta/utils/platform_services.h"

namespace orvanta::utils {

namespace {

engine::ServiceRegistry* g_services = nullptr;

} // namespace

void setPlatformServices(engine::ServiceRegistry* services) {
    g_services = services;
}

engine::ServiceRegistry* platformServices() {
    return g_services;
}

} // namespace orvanta::utils
