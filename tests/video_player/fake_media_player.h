#pragma once

#include "orvanta/cubits/video_player/media_player.h"

#include <QStringList>

#include <vector>

namespace testing_support {

// A media player that does only what the test says: it records every call, and the test sets its state
// (which reports every change, as a real player does).
class FakeMediaPlayer final : public orvanta::cubits::video_player::MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;

    QCoro::Task<> open(QString url) override {
        opened.append(url);
        calls.append(QStringLiteral("open ") + url);
        setItemCount(1);
        setBuffering(true);
        co_return;
    }
    QCoro::Task<> seek(Duration position) override {
        seeks.push_back(position);
        calls.append(QStringLiteral("seek %1").arg(position.count()));
        setPosition(position);
        co_return;
    }
    void play() override {
        calls.append(QStringLiteral("play"));
        setPlaying(true);
        setCompleted(false);
    }
    void pause() override {
        calls.append(QStringLiteral("pause"));
        setPlaying(false);
    }
    bool setRate(double rate) override {
        calls.append(QStringLiteral("rate %1").arg(rate));
        if (refuseRates) {
            return false;
        }
        setRateValue(rate);
        return true;
    }
    void dispose() override {
        calls.append(QStringLiteral("dispose"));
        disposed = true;
    }
    QQuickItem* createVideoItem(QQuickItem*) override { return nullptr; }

    // The test's hands on the player's state.
    void reportPosition(Duration value) { setPosition(value); }
    void reportDuration(Duration value) { setDuration(value); }
    void reportBuffer(Duration value) { setBuffer(value); }
    void reportBuffering(bool value) { setBuffering(value); }
    void reportPlaying(bool value) { setPlaying(value); }
    void reportCompleted(bool value) { setCompleted(value); }
    void reportItemCount(int value) { setItemCount(value); }
    // The stream has loaded: it no longer buffers, with some of it buffered.
    void finishLoading(Duration buffered = Duration{4000}) {
        setBuffer(buffered);
        setBuffering(false);
    }

    QStringList opened;
    std::vector<Duration> seeks;
    // Every call in order: "open <url>", "seek <ms>", "play", "pause", "rate <r>", "dispose".
    QStringList calls;
    bool disposed = false;
    bool refuseRates = false;
};

} // namespace testing_support
