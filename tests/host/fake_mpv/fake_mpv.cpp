// Stand-ins for a libmpv that cannot be used: a module that exports only the client API version, which is
// FAKE_MPV_API (an older major version, or the right one with every other entry point missing).
#include <mpv/client.h>

extern "C" __attribute__((visibility("default"))) unsigned long mpv_client_api_version() {
    return FAKE_MPV_API;
}
