#include "mpv_media_service.h"

#include "mpv_media_player.h"

#include <mpv/client.h>

bool MpvMediaService::initialize() {
    if (!m_available) {
        // The library this was built against speaks the same client API major version, and a core can
        // actually be created and started here.
        const bool sameApi = (mpv_client_api_version() >> 16) == (MPV_CLIENT_API_VERSION >> 16);
        m_available = sameApi && MpvMediaPlayer::create() != nullptr;
    }
    return *m_available;
}

std::unique_ptr<engine::MediaPlayer> MpvMediaService::createPlayer() {
    if (!initialize()) {
        return nullptr;
    }
    return MpvMediaPlayer::create();
}
