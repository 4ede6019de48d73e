/*
 * Registers Qt Quick file dialogs, built on the registrar's QML engine and view, as the engine's
 * file-dialog service.
 */
#include "file_dialogs_plugin.h"

#include "quick_file_dialogs.h"

#include "engine/service_registry.h"

extern "C" void FileDialogsPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add<engine::FileDialogService>(
        new QuickFileDialogs(registrar->qmlEngine(), registrar->view(), registrar->owner()));
}
