// An application library whose entry refuses to start, loaded by the host as data/app.so in the host tests.
#include "engine/app_entry.h"
#include "engine/export.h"

extern "C" ENGINE_EXPORT bool lumora_app_entry(engine::AppContext*) {
    return false;
}
