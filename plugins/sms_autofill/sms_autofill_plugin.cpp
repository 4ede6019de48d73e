#include "sms_autofill_plugin.h"

#include "engine/service_registry.h"
#include "engine/services/inert_services.h"

// Inert: there is no SMS on a desktop, so the code field never starts autofill and the code is always typed.
extern "C" void SmsAutofillPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add(new engine::SmsAutofillService(registrar->owner()));
}
