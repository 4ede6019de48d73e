#include "screen_brightness_plugin.h"

#include "backlight_brightness.h"
#ifdef Q_OS_WIN
#include "endpoint_volume_service.h"
#else
#include "pulse_volume.h"
#endif

#include "engine/service_registry.h"

// The system volume comes with the brightness: the video controls read both, and the host's fixed list of
// plug-ins stays as it is.
extern "C" void ScreenBrightnessPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add<engine::BrightnessService>(
        new BacklightBrightness(QStringLiteral("/sys/class/backlight"), registrar->owner()));
#ifdef Q_OS_WIN
    registrar->services().add<engine::VolumeService>(new EndpointVolumeService(registrar->owner()));
#else
    registrar->services().add<engine::VolumeService>(new PulseVolume(registrar->owner()));
#endif
}
