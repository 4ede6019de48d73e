#pragma once

#include "orvanta/cubits/video_player/media_player.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orvanta::cubits::video_player {

// Binds one media player to the video output view: the view draws the player's frames through it, and the
// controls reach the player through it. It owns the player and disposes it.
class VideoController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A video controller belongs to its video player state holder")
    Q_PROPERTY(orvanta::cubits::video_player::MediaPlayer* player READ player CONSTANT)
public:
    explicit VideoController(std::unique_ptr<MediaPlayer> player, QObject* parent = nullptr);
    ~VideoController() override;

    [[nodiscard]] MediaPlayer* player() const { return m_player.get(); }

    // Plays or pauses. At the end of the video, playing starts it again from the beginning.
    Q_INVOKABLE void playOrPause();
    // Seeks to `positionMs`, not awaited.
    Q_INVOKABLE void seekTo(double positionMs);
    // An item under `parent` that shows the frames; null when there is nothing to show.
    QQuickItem* createVideoItem(QQuickItem* parent);

    // Disposes the player: no stream, no more reports. Further calls do nothing.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

private:
    std::unique_ptr<MediaPlayer> m_player;
    bool m_disposed = false;
};

} // namespace orvanta::cubits::video_player
