#include "file_dialogs_plugin.h"

extern "C" void FileDialogsPluginRegisterWithRegistrar(engine::PluginRegistrar*) {}
