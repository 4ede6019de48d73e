/*
 * Registers a WindowVideoOutput, built on the registrar's view and owned by the registrar's owner,
 * as the engine's video output service.
 */
#include "video_output_plugin.h"

#include "window_video_output.h"

#include "engine/service_registry.h"

extern "C" void VideoOutputPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add<engine::VideoOutputService>(
        new WindowVideoOutput(registrar->view(), registrar->owner()));
}
