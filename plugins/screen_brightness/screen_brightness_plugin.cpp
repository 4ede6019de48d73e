#include "screen_brightness_plugin.h"

#include "backlight_brightness.h"

#include "engine/service_registry.h"

extern "C" void ScreenBrightnessPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add<engine::BrightnessService>(
        new BacklightBrightness(QStringLiteral("/sys/class/backlight"), registrar->owner()));
}
