#include "orvanta/cubits/video_player/video_player_cubit.h"

#include "orvanta/cubits/video_player/logging.h"
#include "orvanta/cubits/video_player/random_source.h"
#include "orvanta/cubits/video_player/watched_fifths_database.h"

#include "app_services/app_services.h"
#include "zentrel_network/clock.h"

#include <cmath>

namespace orvanta::cubits::video_player {

namespace {

void appendPresent(QStringList& texts, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) {
        texts.append(*value);
    }
}

// The fifth of the video that a position falls in: 1 at the very start (or without a known duration),
// then the smallest whole number not below 5 × position ÷ duration. A last frame that reports a
// position a little past the duration still counts as the fifth fifth.
int fifthOf(MediaPlayer::Duration position, MediaPlayer::Duration duration) {
    const qint64 s = position.count() / 1000;
    const qint64 d = duration.count() / 1000;
    if (s <= 0 || d <= 0) {
        return 1;
    }
    return int(std::min<double>(5, std::ceil(5.0 * double(s) / double(d))));
}

} // namespace

VideoPlayerCubit::VideoPlayerCubit(const models::PeopleInfo& learner, CourseContentLink* courseContent,
                                   models::SessionFile file, VideoPlayerDependencies dependencies,
                                   QObject* parent)
    : QObject(parent)
    , m_courseContent(courseContent)
    , m_clock(dependencies.clock ? dependencies.clock : &app_services::AppServices::instance().clock())
    , m_random(dependencies.random)
    , m_database(dependencies.database)
    , m_learnerSub(std::move(dependencies.learnerSub)) {
    Q_ASSERT(m_random && dependencies.createPlayer);
    m_controller = std::make_unique<VideoController>(dependencies.createPlayer());
    auto sessionFile = std::make_shared<const models::SessionFile>(std::move(file));
    const qint64 id = sessionFile->id.value_or(0);
    m_state = VideoPlayerState::initial(std::move(sessionFile), m_controller.get());
    // Its first steps run now, so the choice of stream (or the failure) is in the state before the
    // view first draws.
    selectVideo();
    initHive(id);
    subscribeToStreamVideoPlayer();
    appendPresent(m_waterMarkTexts, learner.mobile);
    appendPresent(m_waterMarkTexts, learner.fullName);
    appendPresent(m_waterMarkTexts, learner.nationalCode);
}

VideoPlayerCubit::~VideoPlayerCubit() {
    close();
}

void VideoPlayerCubit::emitState(VideoPlayerState next) {
    if (m_closed || next == m_state) {
        return;
    }
    m_state = std::move(next);
    emit stateChanged();
}

QCoro::Task<> VideoPlayerCubit::selectVideo(std::optional<QString> url) {
    if (m_closed) {
        co_return;
    }
    if (url && url->isEmpty()) {
        url.reset();
    }
    if (url && m_state.selectedVideoUrl && !m_state.selectedVideoUrl->isEmpty() &&
        *m_state.selectedVideoUrl == *url) {
        co_return;
    }
    const std::optional<QString> first = getFirstAvailableVideoUrl(m_state.onlineVideo);
    if (!first) {
        emitState(m_state.copyWithFailure());
        co_return;
    }
    const QString target = url.value_or(*first);
    emitState(m_state.copyWithSelectedVideoUrl(target));
    // An opening that has not resumed yet stands at its stream's start: the learner's place is the one it
    // was going to resume at.
    const MediaPlayer::Duration resumePosition = m_pendingResume.value_or(player().position());
    m_pendingResume = resumePosition;
    m_resuming = false;
    const QPointer<VideoPlayerCubit> self(this);
    co_await player().open(target);
    if (!self || m_closed) {
        co_return;
    }
    // One listener at a time: a later opening replaces an earlier one that has not resumed yet.
    disconnect(m_resumeListener);
    m_resumeListener =
        connect(&player(), &MediaPlayer::bufferingChanged, this, [this, resumePosition](bool buffering) {
            if (buffering) {
                return;
            }
            disconnect(m_resumeListener);
            m_resuming = true;
            resumeAt(resumePosition);
        });
}

QCoro::Task<> VideoPlayerCubit::resumeAt(MediaPlayer::Duration position) {
    const QPointer<VideoPlayerCubit> self(this);
    co_await player().seek(position);
    if (self && !m_closed) {
        player().play();
    }
}

void VideoPlayerCubit::selectQuality(const QString& url) {
    selectVideo(url);
}

void VideoPlayerCubit::initHive(qint64 id) {
    if (!m_database || !m_learnerSub || m_learnerSub->isEmpty()) {
        // Without a learner the fifths could not be told apart from another learner's: none are kept.
        return;
    }
    // It opens in the background: the fifths of the ticks before it has are kept and written after.
    m_box = m_database->openBox(WatchedFifthsStore::boxName(*m_learnerSub, id));
    if (!m_box) {
        qCWarning(lcVideoPlayer) << "the watched fifths of this video cannot be kept";
        return;
    }
    connect(m_box.get(), &WatchedFifthsBox::fifthsStored, this, &VideoPlayerCubit::markReadWhenWatched);
}

void VideoPlayerCubit::subscribeToStreamVideoPlayer() {
    connect(&player(), &MediaPlayer::positionChanged, this, [this](std::chrono::milliseconds position) {
        // A resumed opening has landed once it plays at (about) its place; until then the player's
        // position is that of a stream still seeking, not the learner's.
        if (m_resuming && player().playing() && position + std::chrono::seconds(1) >= *m_pendingResume) {
            m_resuming = false;
            m_pendingResume.reset();
        }
        // A paused video moves nothing: what it reports (a seek, a last frame settling) is no playing.
        if (!player().playing()) {
            return;
        }
        // Leading edge only: the first report of a window passes, the rest of it is dropped.
        const std::chrono::milliseconds now = m_clock->elapsed();
        if (m_lastTick && now - *m_lastTick < kTickWindow) {
            return;
        }
        m_lastTick = now;
        onPositionTick();
    });
    connect(&player(), &MediaPlayer::bufferingChanged, this, [this](bool) {
        if (player().buffer().count() == 0) {
            emitState(m_state.copyWithWaterMarkHidden());
        }
    });
}

void VideoPlayerCubit::onPositionTick() {
    if (player().position() >= std::chrono::milliseconds(1) && !player().buffering()) {
        moveWaterMark();
    }
    recordFifth();
}

void VideoPlayerCubit::moveWaterMark() {
    WaterMark mark;
    mark.rotateRadius = m_random->randomDouble(-0.08, 0.08);
    mark.percentSizeWidth = m_random->randomDouble(0.12, 0.22);
    mark.percentSizeHeight = m_random->randomDouble(0.07, 0.11);
    mark.percentPositionX = m_random->randomDouble(0.05, 0.95);
    mark.percentPositionY = m_random->randomDouble(0.05, 0.95);
    if (!m_waterMarkTexts.isEmpty()) {
        mark.text = m_waterMarkTexts.at(m_random->randomInt(int(m_waterMarkTexts.size()) - 1));
    }
    mark.textColor = m_random->randomColor();
    emitState(m_state.copyWithWaterMark(mark));
}

void VideoPlayerCubit::recordFifth() {
    if (isSelectedFileDone() || player().itemCount() < 1 || !m_box) {
        return;
    }
    // Never waits: the worker writes it (and any fifth an earlier tick could not write), and the read
    // mark follows once the last one has landed.
    m_box->add(fifthOf(player().position(), player().duration()));
    markReadWhenWatched();
}

bool VideoPlayerCubit::isSelectedFileDone() const {
    const models::SessionFile* selected = m_courseContent ? m_courseContent->selectedSessionFile() : nullptr;
    return selected && selected->doneStatus == 1;
}

void VideoPlayerCubit::markReadWhenWatched() {
    if (!m_closed && m_box && m_box->holdsAllFifths() && !isSelectedFileDone()) {
        markRead();
    }
}

void VideoPlayerCubit::markRead() {
    // One mark at a time: the ticks that come while it is on its way send none.
    if (m_markInFlight || !m_courseContent) {
        return;
    }
    m_markInFlight = true;
    sendReadMark(m_courseContent, m_state.sessionFile->id);
}

QCoro::Task<> VideoPlayerCubit::sendReadMark(QPointer<CourseContentLink> courseContent,
                                             std::optional<qint64> id) {
    const QPointer<VideoPlayerCubit> self(this);
    try {
        co_await courseContent->wasRead(id);
    } catch (const std::exception& error) {
        // The screen reports its own failures; a mark that failed is sent again by a later tick.
        Q_UNUSED(error)
        qCInfo(lcVideoPlayer) << "read mark failed";
    }
    if (self) {
        m_markInFlight = false;
    }
}

void VideoPlayerCubit::close() {
    if (m_closed) {
        return;
    }
    // The player first: its reports, and with them the listeners, end here.
    m_controller->dispose();
    disconnect(m_resumeListener);
    disconnect(&player(), nullptr, this, nullptr);
    m_closed = true;
}

} // namespace orvanta::cubits::video_player
