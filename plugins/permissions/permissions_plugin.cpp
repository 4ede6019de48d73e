#include "permissions_plugin.h"

#include "engine/service_registry.h"
#include "engine/services/inert_services.h"

// Inert: a desktop program needs no run-time permission for anything the application does.
extern "C" void PermissionsPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add(new engine::PermissionsService(registrar->owner()));
}
