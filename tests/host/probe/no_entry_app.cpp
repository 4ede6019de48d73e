// A library with no application entry, loaded by the host as data/app.so in the host tests.
#include "engine/export.h"

extern "C" ENGINE_EXPORT int lumora_something_else() {
    return 42;
}
