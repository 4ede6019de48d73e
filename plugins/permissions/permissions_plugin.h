/*
 * Declares the exported C entry point that registers the permissions service.
 */
#pragma once

#include "engine/export.h"
#include "engine/plugin_registrar.h"

extern "C" ENGINE_EXPORT void PermissionsPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar);
