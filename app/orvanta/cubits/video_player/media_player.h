#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class QQuickItem;

namespace orvanta::cubits::video_player {

// The media player as the video player uses it: one stream at a time, times in whole milliseconds, and a
// report (a signal carrying the new value) for every change of its state. Reports come on the UI thread;
// a receiver only sees the reports made after it connected.
//
// The state and its reports live here; a player (the one over the platform's media service, or a test's
// fake) sets them through the protected setters, which report only real changes.
class MediaPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A media player belongs to its video controller")
    Q_PROPERTY(double position READ positionMs NOTIFY positionChanged)
    Q_PROPERTY(double duration READ durationMs NOTIFY durationChanged)
    Q_PROPERTY(double buffer READ bufferMs NOTIFY bufferChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(double rate READ rate NOTIFY rateChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)
public:
    using Duration = std::chrono::milliseconds;

    using QObject::QObject;

    // Makes `url` the player's only item, replacing what it held, without starting playback. Completes
    // once the player has taken the item; the stream loads after that (buffering meanwhile).
    virtual QCoro::Task<> open(QString url) = 0;
    virtual QCoro::Task<> seek(Duration position) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // False when the player refuses the rate.
    virtual bool setRate(double rate) = 0;
    // Ends the stream and every report for good.
    virtual void dispose() = 0;
    // An item under `parent` that shows the player's frames, owned by `parent`; null when the player
    // has no pictures to show (the area stays black).
    virtual QQuickItem* createVideoItem(QQuickItem* parent) = 0;

    [[nodiscard]] Duration position() const { return m_position; }
    [[nodiscard]] Duration duration() const { return m_duration; }
    // The media time up to which the stream is buffered.
    [[nodiscard]] Duration buffer() const { return m_buffer; }
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] bool completed() const { return m_completed; }
    [[nodiscard]] bool buffering() const { return m_buffering; }
    [[nodiscard]] double rate() const { return m_rate; }
    [[nodiscard]] int itemCount() const { return m_itemCount; }

    // The same in milliseconds, for QML.
    [[nodiscard]] double positionMs() const { return double(m_position.count()); }
    [[nodiscard]] double durationMs() const { return double(m_duration.count()); }
    [[nodiscard]] double bufferMs() const { return double(m_buffer.count()); }

signals:
    void positionChanged(std::chrono::milliseconds position);
    void durationChanged(std::chrono::milliseconds duration);
    void bufferChanged(std::chrono::milliseconds buffer);
    void playingChanged(bool playing);
    void completedChanged(bool completed);
    void bufferingChanged(bool buffering);
    void rateChanged(double rate);
    void itemCountChanged(int count);

protected:
    void setPosition(Duration position);
    void setDuration(Duration duration);
    void setBuffer(Duration buffer);
    void setPlaying(bool playing);
    void setCompleted(bool completed);
    void setBuffering(bool buffering);
    void setRateValue(double rate);
    void setItemCount(int count);

private:
    Duration m_position{0};
    Duration m_duration{0};
    Duration m_buffer{0};
    bool m_playing = false;
    bool m_completed = false;
    bool m_buffering = false;
    double m_rate = 1.0;
    int m_itemCount = 0;
};

} // namespace orvanta::cubits::video_player
