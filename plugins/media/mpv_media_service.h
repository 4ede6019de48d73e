#pragma once

#include "engine/services/media_service.h"

#include <optional>

// The media service over libmpv.
class MpvMediaService final : public engine::MediaService {
    Q_OBJECT
public:
    using MediaService::MediaService;

    bool initialize() override;
    [[nodiscard]] bool isAvailable() const override { return m_available.value_or(false); }
    std::unique_ptr<engine::MediaPlayer> createPlayer() override;

private:
    std::optional<bool> m_available;
};
