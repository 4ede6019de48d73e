/*
 * Wires the native plug-ins into the engine at start-up. For each one it asks the engine for a
 * registrar under that plug-in's name and passes it to the plug-in's registration entry point. The
 * calls run one after another in a fixed sequence, and none of their results is checked.
 */
#include "plugin_registrant.h"

#include "analytics_core_plugin.h"
#include "connectivity_plugin.h"
#include "file_dialogs_plugin.h"
#include "media_plugin.h"
#include "pdf_render_plugin.h"
#include "permissions_plugin.h"
#include "screen_brightness_plugin.h"
#include "sms_autofill_plugin.h"
#include "url_opening_plugin.h"
#include "video_output_plugin.h"

#include "engine/view_controller.h"

void RegisterAllPlugins(engine::Engine* engine) {
    ConnectivityPluginRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("ConnectivityPlugin")));
    FileDialogsPluginRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("FileDialogsPlugin")));
    AnalyticsCorePluginRegisterWithRegistrar(
        engine->registrarForPlugin(QStringLiteral("AnalyticsCorePlugin")));
    // Registering the media plug-in switches the C numeric locale for libmpv, so every plug-in
    // registered after it runs under that locale.
    MediaPluginRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("MediaPlugin")));
    VideoOutputPluginRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("VideoOutputPlugin")));
    PermissionsPluginRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("PermissionsPlugin")));
    ScreenBrightnessPluginRegisterWithRegistrar(
        engine->registrarForPlugin(QStringLiteral("ScreenBrightnessPlugin")));
    SmsAutofillPluginRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("SmsAutofillPlugin")));
    PdfRenderPluginRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("PdfRenderPlugin")));
    UrlOpeningPluginRegisterWithRegistrar(engine->registrarForPlugin(QStringLiteral("UrlOpeningPlugin")));
}
