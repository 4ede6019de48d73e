#include "screen_brightness_plugin.h"

extern "C" void ScreenBrightnessPluginRegisterWithRegistrar(engine::PluginRegistrar*) {}
