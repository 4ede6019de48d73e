#pragma once

#include "engine/export.h"
#include "engine/services/media_player.h"

#include <QObject>

#include <memory>

namespace engine {

// The native media library (libmpv and its event loop). Preparing it loads the library, which is large,
// so it runs on a worker thread, started where videos are about to play; whatever needs the library
// waits for it. Nothing is loaded before something asks.
class ENGINE_EXPORT MediaService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.MediaService";
    using QObject::QObject;

    // Starts preparing the library, once, and returns at once; `initialized` reports how it went. Later
    // calls do nothing.
    virtual void initialize() = 0;
    // Whether the preparation has ended.
    [[nodiscard]] virtual bool isInitialized() const = 0;
    // Whether the library can be used. Waits for a preparation still running, and starts one when none
    // was started.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    // A new player, owned by the caller; null when the library cannot be used. Waits as isAvailable does.
    virtual std::unique_ptr<MediaPlayer> createPlayer() = 0;

signals:
    // On this object's thread, once the preparation has ended.
    void initialized(bool available);
};

} // namespace engine
