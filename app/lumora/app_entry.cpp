// The application library's exported entry, called by the engine with its context.
#include "lumora/main.h"

#include "engine/app_entry.h"
#include "engine/export.h"

void lumoraImportQmlModules();

extern "C" ENGINE_EXPORT bool lumora_app_entry(engine::AppContext* context) {
    if (!context || !context->qmlEngine || !context->window || !context->services) {
        return false;
    }
    lumoraImportQmlModules();
    return lumora::main(*context);
}
