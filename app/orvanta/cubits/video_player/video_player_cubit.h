#pragma once

#include "orvanta/cubits/video_player/course_content_link.h"
#include "orvanta/cubits/video_player/media_player.h"
#include "orvanta/cubits/video_player/video_player_state.h"
#include "orvanta/models/course_content_model.h"
#include "orvanta/models/profile_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zentrel_network {
class Clock;
}

namespace orvanta::cubits::video_player {

class RandomSource;
class WatchedFifthsBox;
class WatchedFifthsDatabase;

// What a video player state holder is made with, besides its learner, screen and file.
struct VideoPlayerDependencies {
    zentrel_network::Clock* clock = nullptr;
    // The process's random source (the watermark's moves).
    RandomSource* random = nullptr;
    // Where the watched fifths are kept; null keeps none.
    WatchedFifthsDatabase* database = nullptr;
    // Makes the media player of a new state holder.
    std::function<std::unique_ptr<MediaPlayer>()> createPlayer;
    // The signed-in learner's people id (the token's "sub"); the fifths are kept per learner, and
    // without one none are kept.
    std::optional<QString> learnerSub;
};

// The state holder of one video file's player: it opens the stream chosen by quality (and reopens it at
// the same position on a change of quality), moves the watermark at most every 5 s while the video
// plays, keeps the fifths of the video that were watched, and has the file marked read once all five
// were.
class VideoPlayerCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A video player state holder belongs to its video view")
    Q_PROPERTY(orvanta::cubits::video_player::VideoPlayerState state READ state NOTIFY stateChanged)

public:
    // The position reports are thinned to one per window of this length.
    static constexpr std::chrono::milliseconds kTickWindow{5000};

    // Creates the player and starts everything: the first stream is chosen before this returns.
    // `courseContent` is borrowed and must outlive this holder's last report (close() ends them).
    VideoPlayerCubit(const models::PeopleInfo& learner, CourseContentLink* courseContent,
                     models::SessionFile file, VideoPlayerDependencies dependencies,
                     QObject* parent = nullptr);
    ~VideoPlayerCubit() override;

    [[nodiscard]] const VideoPlayerState& state() const { return m_state; }
    [[nodiscard]] VideoController* videoController() const { return m_controller.get(); }
    [[nodiscard]] MediaPlayer& player() const { return *m_controller->player(); }
    [[nodiscard]] zentrel_network::Clock& clock() const { return *m_clock; }
    [[nodiscard]] const QStringList& waterMarkTexts() const { return m_waterMarkTexts; }
    // The box of this file's fifths; it reads the stored ones in the background.
    [[nodiscard]] const std::shared_ptr<WatchedFifthsBox>& box() const { return m_box; }

    // Opens `url`, or the first available stream when none is given; the stream open now is not
    // reopened. The new stream starts where the old one was once it no longer buffers.
    QCoro::Task<> selectVideo(std::optional<QString> url = std::nullopt);
    // The quality menu's choice: selectVideo with that address, not awaited.
    Q_INVOKABLE void selectQuality(const QString& url);

    void initHive(qint64 id);
    void subscribeToStreamVideoPlayer();
    // Disposes the player (which ends its reports), then closes the holder: nothing more is emitted.
    void close();
    [[nodiscard]] bool isClosed() const { return m_closed; }

signals:
    void stateChanged();

private:
    void emitState(VideoPlayerState next);
    // Seeks to `position` and starts playback, once an opening no longer buffers.
    QCoro::Task<> resumeAt(MediaPlayer::Duration position);
    void onPositionTick();
    void moveWaterMark();
    void recordFifth();
    [[nodiscard]] bool isSelectedFileDone() const;
    // The read mark, once every fifth is stored and the file is not done yet.
    void markReadWhenWatched();
    void markRead();
    QCoro::Task<> sendReadMark(QPointer<CourseContentLink> courseContent, std::optional<qint64> id);

    QPointer<CourseContentLink> m_courseContent;
    zentrel_network::Clock* m_clock;
    RandomSource* m_random;
    WatchedFifthsDatabase* m_database;
    std::optional<QString> m_learnerSub;
    QStringList m_waterMarkTexts;
    std::unique_ptr<VideoController> m_controller;
    VideoPlayerState m_state;
    std::shared_ptr<WatchedFifthsBox> m_box;
    // The listener for the first report, after an opening, that the player no longer buffers.
    QMetaObject::Connection m_resumeListener;
    // Where the opening on its way resumes, until it plays there; whether its resume has started.
    std::optional<MediaPlayer::Duration> m_pendingResume;
    bool m_resuming = false;
    std::optional<std::chrono::milliseconds> m_lastTick;
    bool m_markInFlight = false;
    bool m_closed = false;
};

} // namespace orvanta::cubits::video_player
