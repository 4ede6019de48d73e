#pragma once

#include "mpv_api.h"

#include <functional>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// One libmpv core, shared by its player (the media plug-in) and the video outputs that draw it (the video
// output plug-in) as the player's render source. Whoever lets go last destroys it, so the core outlives
// every render context made from it. It carries the entry points it was made with, so an output draws
// through the same loaded library as its player.
//
// libmpv's video output exists only while a render context does: a stream loaded before its output can
// draw plays without video (a stream of video alone ends at once). The outputs therefore say when one
// can draw, and the player holds a stream back until then.
struct MpvCore {
    MpvCore(const MpvApi& entryPoints, mpv_handle* core)
        : api(entryPoints)
        , handle(core) {}
    ~MpvCore() {
        api.terminateDestroy(handle);
#ifdef __GLIBC__
        // The core's threads have ended; what they freed (frames, packets, caches) goes back to the
        // system now rather than staying in the heap for whatever allocates next.
        malloc_trim(0);
#endif
    }
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    const MpvApi api;
    mpv_handle* const handle;

    std::mutex mutex;
    // Guarded by `mutex`.
    int outputs = 0;  // video outputs that exist for this core
    int drawable = 0; // those of them with a render context
    // Run, under `mutex` and on the output's render thread, when an output becomes able to draw.
    std::function<void()> onDrawable;

    // Called by an output on the UI thread when it is created and when it goes.
    void addOutput() {
        const std::lock_guard lock(mutex);
        ++outputs;
    }
    void removeOutput() {
        const std::lock_guard lock(mutex);
        --outputs;
    }
    // Called by an output's renderer once its render context exists, and when it is freed.
    void setDrawable(bool canDraw) {
        const std::lock_guard lock(mutex);
        drawable += canDraw ? 1 : -1;
        if (canDraw && onDrawable) {
            onDrawable();
        }
    }
};
