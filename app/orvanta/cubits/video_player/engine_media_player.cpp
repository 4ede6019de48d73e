/*
 * Adapts a native media player to the app's MediaPlayer. follow() connects each native change
 * signal to the matching protected setter, then pulls every current value once, so the state is
 * right before any report comes. Commands (open, seek, play, pause, rate) pass straight through
 * when a native player exists and otherwise do nothing. dispose() cuts the connections before
 * dropping the player, and the destructor calls it too.
 */
#include "orvanta/cubits/video_player/engine_media_player.h"

#include "engine/services/web_address.h"
#include "orvanta/cubits/video_player/logging.h"

#include "engine/services/media_player.h"
#include "engine/services/media_service.h"
#include "engine/services/video_output_service.h"

#include <QUrl>

#include <cmath>

namespace orvanta::cubits::video_player {

namespace {

// Whole milliseconds of a time in seconds; nothing for a time that is not a number.
MediaPlayer::Duration milliseconds(double seconds) {
    // Negative, zero, infinite and NaN times all give 0; a fraction of a millisecond is truncated,
    // so 2.3456 s gives 2345 ms.
    if (!std::isfinite(seconds) || seconds <= 0) {
        return MediaPlayer::Duration{0};
    }
    return MediaPlayer::Duration{static_cast<qint64>(seconds * 1000.0)};
}

} // namespace

EngineMediaPlayer::EngineMediaPlayer(std::unique_ptr<engine::MediaPlayer> player,
                                     engine::VideoOutputService* output, QObject* parent)
    : MediaPlayer(parent)
    , m_player(std::move(player))
    , m_output(output) {
    // This runs before any caller can connect, so the initial values are already in place when the
    // first receiver reads them.
    follow();
}

EngineMediaPlayer::~EngineMediaPlayer() {
    dispose();
}

std::unique_ptr<MediaPlayer> EngineMediaPlayer::create(engine::MediaService* media,
                                                       engine::VideoOutputService* output) {
    // A null service gives no native player; the wrapper is still made, so the video player works
    // but nothing plays.
    std::unique_ptr<engine::MediaPlayer> player = media ? media->createPlayer() : nullptr;
    if (!player) {
        qCWarning(lcVideoPlayer) << "no media player: videos cannot play";
    }
    return std::make_unique<EngineMediaPlayer>(std::move(player), output);
}

void EngineMediaPlayer::follow() {
    engine::MediaPlayer* player = m_player.get();
    if (!player) {
        return;
    }
    // Each lambda reads the native value afresh rather than taking the signal's argument, so one
    // lambda serves both its connection and the initial pull below.
    const auto position = [this, player] {
        setPosition(milliseconds(player->position()));
    };
    const auto duration = [this, player] {
        setDuration(milliseconds(player->duration()));
    };
    const auto buffer = [this, player] {
        setBuffer(milliseconds(player->buffered()));
    };
    const auto playing = [this, player] {
        // Playing means not paused and holding an item: a player that is unpaused but empty counts
        // as stopped.
        setPlaying(!player->paused() && player->itemCount() > 0);
    };
    const auto completed = [this, player] {
        setCompleted(player->completed());
    };
    const auto buffering = [this, player] {
        setBuffering(player->buffering());
    };
    const auto rate = [this, player] {
        setRateValue(player->rate());
    };
    const auto items = [this, player] {
        setItemCount(player->itemCount());
        // A change of item count can change whether it plays, so playing is recomputed here too.
        setPlaying(!player->paused() && player->itemCount() > 0);
    };
    connect(player, &engine::MediaPlayer::positionChanged, this, position);
    connect(player, &engine::MediaPlayer::durationChanged, this, duration);
    connect(player, &engine::MediaPlayer::bufferedChanged, this, buffer);
    connect(player, &engine::MediaPlayer::pausedChanged, this, playing);
    connect(player, &engine::MediaPlayer::completedChanged, this, completed);
    connect(player, &engine::MediaPlayer::bufferingChanged, this, buffering);
    connect(player, &engine::MediaPlayer::rateChanged, this, rate);
    connect(player, &engine::MediaPlayer::itemCountChanged, this, items);
    // The player's errors are not followed: a stream that cannot load stays black and buffering.
    connect(player, &engine::MediaPlayer::errorOccurred, this,
            [](const QString& message) { qCInfo(lcVideoPlayer) << "stream failed:" << message; });
    // Receivers only see changes made after they connect, so every current value is pulled once
    // here.
    position();
    duration();
    buffer();
    items();
    completed();
    buffering();
    rate();
}

QCoro::Task<> EngineMediaPlayer::open(QString url) {
    const QUrl address(url);
    // This check comes before the null-player case, so a refused address never sets buffering.
    if (!engine::isWebAddress(address)) {
        // Never a local file, a device or a player-specific protocol.
        qCWarning(lcVideoPlayer) << "refused a stream address that is not a web address";
        co_return;
    }
    if (!m_player) {
        // With no native player nothing ever clears this, so the opened stream stays buffering for
        // good.
        setBuffering(true);
        co_return;
    }
    m_player->open(address, 0, true);
    co_return;
}

QCoro::Task<> EngineMediaPlayer::seek(Duration position) {
    // The native player applies its commands in order, so a play after this seek starts from there.
    if (m_player) {
        // Milliseconds become the native player's seconds: 1500 ms becomes 1.5.
        m_player->seek(double(position.count()) / 1000.0);
    }
    co_return;
}

void EngineMediaPlayer::play() {
    if (m_player) {
        m_player->play();
    }
}

void EngineMediaPlayer::pause() {
    if (m_player) {
        m_player->pause();
    }
}

bool EngineMediaPlayer::setRate(double rate) {
    // False without a native player, so the caller sees the rate refused.
    return m_player && m_player->setRate(rate);
}

void EngineMediaPlayer::dispose() {
    if (m_player) {
        // All of this player's connections go before the native player is destroyed, so no report
        // follows dispose; a second call finds it null and does nothing.
        disconnect(m_player.get(), nullptr, this, nullptr);
        m_player.reset();
    }
}

QQuickItem* EngineMediaPlayer::createVideoItem(QQuickItem* parent) {
    // m_output is a QPointer, so an output service that has been destroyed reads as null here and
    // no item is made.
    return m_output && m_player ? m_output->createVideoItem(m_player.get(), parent) : nullptr;
}

} // namespace orvanta::cubits::video_player
