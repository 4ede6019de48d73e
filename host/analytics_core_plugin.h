#pragma once

#include "engine/export.h"
#include "engine/plugin_registrar.h"

// Linked into the host executable, which exports it like the plug-in libraries do theirs.
extern "C" ENGINE_EXPORT void AnalyticsCorePluginRegisterWithRegistrar(engine::PluginRegistrar* registrar);
