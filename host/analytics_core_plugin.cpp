#include "analytics_core_plugin.h"

#include "engine/service_registry.h"
#include "engine/services/inert_services.h"

// Inert: the application sends no analytics; the role is registered so the order of registration is the
// same as on every platform.
extern "C" void AnalyticsCorePluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add(new engine::AnalyticsCoreService(registrar->owner()));
}
