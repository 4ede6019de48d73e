#pragma once

#include "orvanta/cubits/video_player/media_player.h"

#include <QPointer>

#include <memory>

namespace engine {
class MediaPlayer;
class MediaService;
class VideoOutputService;
} // namespace engine

namespace orvanta::cubits::video_player {

// The media player over the platform's media service (libmpv) and its video output. Only web addresses
// (http and https with a host) reach the native player, and never with a bearer token.
class EngineMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    // `player` may be null (the media library cannot be used): then nothing plays and an opened stream
    // stays buffering. `output` may be null: then no pictures are shown.
    EngineMediaPlayer(std::unique_ptr<engine::MediaPlayer> player, engine::VideoOutputService* output,
                      QObject* parent = nullptr);
    ~EngineMediaPlayer() override;

    // A player of `media` showing its frames through `output`; either may be null.
    static std::unique_ptr<MediaPlayer> create(engine::MediaService* media,
                                               engine::VideoOutputService* output);

    QCoro::Task<> open(QString url) override;
    QCoro::Task<> seek(Duration position) override;
    void play() override;
    void pause() override;
    bool setRate(double rate) override;
    void dispose() override;
    QQuickItem* createVideoItem(QQuickItem* parent) override;

private:
    void follow();

    std::unique_ptr<engine::MediaPlayer> m_player;
    QPointer<engine::VideoOutputService> m_output;
};

} // namespace orvanta::cubits::video_player
