#include "pdf_render_plugin.h"

extern "C" void PdfRenderPluginRegisterWithRegistrar(engine::PluginRegistrar*) {}
