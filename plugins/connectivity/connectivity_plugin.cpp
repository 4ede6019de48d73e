#include "connectivity_plugin.h"

#include "engine/service_registry.h"
#include "engine/services/inert_services.h"

// Inert: the application never asks whether the machine is online; a failed request says so itself.
extern "C" void ConnectivityPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add(new engine::ConnectivityService(registrar->owner()));
}
