#pragma once

#include "engine/export.h"
#include "engine/services/media_player.h"

#include <QObject>

#include <memory>

namespace engine {

// The native media library (libmpv and its event loop).
class ENGINE_EXPORT MediaService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceId = "engine.MediaService";
    using QObject::QObject;

    // Prepares the library once; false when it cannot be used. Further calls give the first answer.
    virtual bool initialize() = 0;
    [[nodiscard]] virtual bool isAvailable() const = 0;
    // A new player, owned by the caller; null when the library cannot be used.
    virtual std::unique_ptr<MediaPlayer> createPlayer() = 0;
};

} // namespace engine
