#include "media_plugin.h"

#include "mpv_media_service.h"

#include "engine/service_registry.h"

#include <clocale>

extern "C" void MediaPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    // Registration comes after Qt has applied the user's locale; libmpv needs the C numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    registrar->services().add<engine::MediaService>(
        new MpvMediaService(registrar->view(), registrar->owner()));
}
