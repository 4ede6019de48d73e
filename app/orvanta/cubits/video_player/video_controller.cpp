/*
 * Guards every call into the player with a disposed flag, so after dispose() the controls do
 * nothing and no video item is made.
 */
#include "orvanta/cubits/video_player/video_controller.h"

#include <algorithm>
#include <cmath>

namespace orvanta::cubits::video_player {

VideoController::VideoController(std::unique_ptr<MediaPlayer> player, QObject* parent)
    : QObject(parent)
    , m_player(std::move(player)) {
    Q_ASSERT(m_player);
}

VideoController::~VideoController() {
    dispose();
}

void VideoController::playOrPause() {
    if (m_disposed) {
        return;
    }
    if (m_player->completed()) {
        // A video that has ended plays again from its start, not from its last frame.
        m_player->seek(MediaPlayer::Duration{0});
        m_player->play();
    } else if (m_player->playing()) {
        m_player->pause();
    } else {
        m_player->play();
    }
}

void VideoController::seekTo(double positionMs) {
    if (!m_disposed && std::isfinite(positionMs)) {
        // Fractions are truncated and negatives clamp to 0: 1234.9 gives 1234 and −250 gives 0,
        // while NaN and infinities are ignored.
        m_player->seek(MediaPlayer::Duration{std::max<qint64>(0, static_cast<qint64>(positionMs))});
    }
}

QQuickItem* VideoController::createVideoItem(QQuickItem* parent) {
    return m_disposed ? nullptr : m_player->createVideoItem(parent);
}

void VideoController::dispose() {
    if (!m_disposed) {
        m_disposed = true;
        m_player->dispose();
    }
}

} // namespace orvanta::cubits::video_player
