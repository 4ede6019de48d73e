#pragma once

#include "engine/export.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace engine {

// One media player over the native media library. Everything runs on the UI thread's side of the player:
// calls return at once, and what the player reports arrives as signals.
class ENGINE_EXPORT MediaPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(double buffered READ buffered NOTIFY bufferedChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(double rate READ rate NOTIFY rateChanged)
public:
    using QObject::QObject;

    // Opens a network stream (http or https only; anything else is refused with errorOccurred) as the
    // player's only item, at `startSeconds`: playing, or held there when `paused`.
    virtual void open(const QUrl& url, double startSeconds = 0, bool paused = false) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double seconds) = 0;
    // False when the player refuses the rate.
    virtual bool setRate(double rate) = 0;
    virtual void stop() = 0;

    [[nodiscard]] virtual double position() const = 0;
    [[nodiscard]] virtual double duration() const = 0;
    [[nodiscard]] virtual bool paused() const = 0;
    // Waiting for data: from an open until the stream can play, and whenever it stalls for data. A stream
    // that cannot be opened stays waiting.
    [[nodiscard]] virtual bool buffering() const = 0;
    // How far the stream is buffered, as a media time in seconds; 0 when nothing is.
    [[nodiscard]] virtual double buffered() const = 0;
    // The items the player holds: 0 before the first open and after stop.
    [[nodiscard]] virtual int itemCount() const = 0;
    [[nodiscard]] virtual bool completed() const = 0;
    [[nodiscard]] virtual double rate() const = 0;

    // Shared ownership of the native player, for the video output to draw its frames (for the libmpv
    // player an mpv_handle). The video output keeps it for as long as it renders, so the native player
    // outlives the output's render state whichever side goes first. Null for players without frames.
    [[nodiscard]] virtual std::shared_ptr<void> renderSource() const = 0;

signals:
    void positionChanged();
    void durationChanged();
    void pausedChanged();
    void bufferingChanged();
    void bufferedChanged();
    void itemCountChanged();
    void completedChanged();
    void rateChanged();
    // A stream that could not be opened or broke off.
    void errorOccurred(const QString& message);
};

} // namespace engine
