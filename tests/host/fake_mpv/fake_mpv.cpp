// Stand-ins for a libmpv that cannot be used: a module that exports only the client API version, which is
// FAKE_MPV_API (an older major version, or the right one with every other entry point missing); or, with
// FAKE_MPV_NO_CORE, one with every entry point whose cores never start.
#include <mpv/client.h>
#include <mpv/render.h>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT unsigned long mpv_client_api_version() {
    return FAKE_MPV_API;
}

#ifdef FAKE_MPV_NO_CORE
namespace {
// Stands for a core: what mpv_create hands out, never dereferenced.
char core;
mpv_event none{};
} // namespace

FAKE_EXPORT const char* mpv_error_string(int) {
    return "fake";
}
FAKE_EXPORT mpv_handle* mpv_create() {
    return reinterpret_cast<mpv_handle*>(&core);
}
FAKE_EXPORT int mpv_set_option_string(mpv_handle*, const char*, const char*) {
    return 0;
}
FAKE_EXPORT int mpv_initialize(mpv_handle*) {
    return MPV_ERROR_UNINITIALIZED;
}
FAKE_EXPORT void mpv_terminate_destroy(mpv_handle*) {}
FAKE_EXPORT int mpv_observe_property(mpv_handle*, uint64_t, const char*, mpv_format) {
    return 0;
}
FAKE_EXPORT void mpv_set_wakeup_callback(mpv_handle*, void (*)(void*), void*) {}
FAKE_EXPORT mpv_event* mpv_wait_event(mpv_handle*, double) {
    return &none;
}
FAKE_EXPORT int mpv_command_async(mpv_handle*, uint64_t, const char**) {
    return 0;
}
FAKE_EXPORT int mpv_set_property_async(mpv_handle*, uint64_t, const char*, mpv_format, void*) {
    return 0;
}
FAKE_EXPORT int mpv_set_property_string(mpv_handle*, const char*, const char*) {
    return 0;
}
FAKE_EXPORT int mpv_render_context_create(mpv_render_context**, mpv_handle*, mpv_render_param*) {
    return MPV_ERROR_UNSUPPORTED;
}
FAKE_EXPORT void mpv_render_context_set_update_callback(mpv_render_context*, mpv_render_update_fn, void*) {}
FAKE_EXPORT int mpv_render_context_render(mpv_render_context*, mpv_render_param*) {
    return MPV_ERROR_UNSUPPORTED;
}
FAKE_EXPORT void mpv_render_context_free(mpv_render_context*) {}
#endif
