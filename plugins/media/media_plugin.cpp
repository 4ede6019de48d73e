#include "media_plugin.h"

extern "C" void MediaPluginRegisterWithRegistrar(engine::PluginRegistrar*) {}
