#include "mpv_media_player.h"

#include "engine/services/web_address.h"

#include "logging.h"
#include "mpv_core.h"

#include <QPointer>

#include <algorithm>

#include <atomic>
#include <clocale>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Every property the player observes, by the id its change events carry.
enum ObservedProperty : uint64_t {
    TimePos = 1,
    Duration,
    Pause,
    PausedForCache,
    EofReached,
    Speed,
    CacheTime,
    PlaylistCount,
    AudioOutput
};

// Reply numbers of load commands start here; every other command is sent with 0.
constexpr uint64_t kFirstLoadReply = 1000;

constexpr const char* kTimePos = "time-pos";
constexpr const char* kDuration = "duration";
constexpr const char* kPause = "pause";
constexpr const char* kPausedForCache = "paused-for-cache";
constexpr const char* kEofReached = "eof-reached";
constexpr const char* kSpeed = "speed";
// The media time up to which the demuxer holds data.
constexpr const char* kCacheTime = "demuxer-cache-time";
constexpr const char* kPlaylistCount = "playlist-count";
// The audio output opened for the file; "null" when none could be (see "audio-fallback-to-null").
constexpr const char* kCurrentAudioOutput = "current-ao";

// The rates libmpv accepts for "speed".
constexpr double kMinimumRate = 0.01;
constexpr double kMaximumRate = 100.0;

// Options set before the core starts: nothing of the user's mpv setup is read, no script, no
// on-screen controller or key binding, no terminal output; frames go to the render API only.
constexpr const char* kCoreOptions[][2] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    // Certificates of https streams are checked against the system's trust store.
    {"tls-verify", "yes"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"input-terminal", "no"},
    {"terminal", "no"},
    {"vo", "libmpv"},
    // Decoding stays in software, so no hardware interop is probed.
    {"hwdec", "no"},
    {"gpu-hwdec-interop", "no"},
    {"idle", "yes"},
    // Nothing plays before it is asked to.
    {"pause", "yes"},
    // Staying on the last frame keeps position and duration readable after the end.
    {"keep-open", "yes"},
    {"audio-client-name", "lumora"},
    // Where no audio output can be opened (no sound device), the video plays on without sound.
    {"audio-fallback-to-null", "yes"},
};

// Said once per process: a machine without a sound device has none for any video.
void reportNoAudioOutput() {
    static std::atomic_bool reported{false};
    if (!reported.exchange(true)) {
        qCInfo(lcMedia, "no audio output could be opened: videos play without sound");
    }
}

QString secondsText(double seconds) {
    // Not through the C locale: libmpv parses numbers with "." whatever the user's locale.
    return QString::number(seconds, 'f', 3);
}

} // namespace

std::shared_ptr<MpvCore> MpvMediaPlayer::startCore(const MpvApi& api) {
    mpv_handle* raw = api.create();
    if (!raw) {
        return nullptr;
    }
    auto core = std::make_shared<MpvCore>(api, raw);
    for (const auto& option : kCoreOptions) {
        if (api.setOptionString(raw, option[0], option[1]) < 0) {
            return nullptr;
        }
    }
    if (api.initialize(raw) < 0) {
        return nullptr;
    }
    return core;
}

std::unique_ptr<MpvMediaPlayer> MpvMediaPlayer::create(const MpvApi& api) {
    // libmpv refuses to start under any other numeric locale; Qt has set the user's by now.
    std::setlocale(LC_NUMERIC, "C");
    std::shared_ptr<MpvCore> core = startCore(api);
    if (!core) {
        return nullptr;
    }
    mpv_handle* raw = core->handle;
    api.observeProperty(raw, TimePos, kTimePos, MPV_FORMAT_DOUBLE);
    api.observeProperty(raw, Duration, kDuration, MPV_FORMAT_DOUBLE);
    api.observeProperty(raw, Pause, kPause, MPV_FORMAT_FLAG);
    api.observeProperty(raw, PausedForCache, kPausedForCache, MPV_FORMAT_FLAG);
    api.observeProperty(raw, EofReached, kEofReached, MPV_FORMAT_FLAG);
    api.observeProperty(raw, Speed, kSpeed, MPV_FORMAT_DOUBLE);
    api.observeProperty(raw, CacheTime, kCacheTime, MPV_FORMAT_DOUBLE);
    api.observeProperty(raw, PlaylistCount, kPlaylistCount, MPV_FORMAT_INT64);
    api.observeProperty(raw, AudioOutput, kCurrentAudioOutput, MPV_FORMAT_STRING);
    return std::unique_ptr<MpvMediaPlayer>(new MpvMediaPlayer(std::move(core)));
}

MpvMediaPlayer::MpvMediaPlayer(std::shared_ptr<MpvCore> core)
    : m_core(std::move(core)) {
    m_core->api.setWakeupCallback(m_core->handle, &MpvMediaPlayer::wakeup, this);
    const std::lock_guard lock(m_core->mutex);
    m_core->onDrawable = [this] {
        QMetaObject::invokeMethod(this, &MpvMediaPlayer::onOutputDrawable, Qt::QueuedConnection);
    };
}

MpvMediaPlayer::~MpvMediaPlayer() {
    // Both callbacks run under locks that these calls take too: once they return no callback is running
    // or will run, and what one already posted dies with this object.
    m_core->api.setWakeupCallback(m_core->handle, nullptr, nullptr);
    {
        const std::lock_guard lock(m_core->mutex);
        m_core->onDrawable = nullptr;
    }
    // A video output may keep the core alive a little longer; it must not go on playing meanwhile.
    command({"stop"});
}

std::shared_ptr<void> MpvMediaPlayer::renderSource() const {
    return m_core;
}

void MpvMediaPlayer::wakeup(void* player) {
    auto* self = static_cast<MpvMediaPlayer*>(player);
    if (!self->m_drainPosted.exchange(true)) {
        QMetaObject::invokeMethod(self, &MpvMediaPlayer::drainEvents, Qt::QueuedConnection);
    }
}

void MpvMediaPlayer::drainEvents() {
    // Cleared first: a wakeup during the drain posts the next one.
    m_drainPosted = false;
    while (true) {
        const mpv_event* event = m_core->api.waitEvent(m_core->handle, 0);
        if (event->event_id == MPV_EVENT_NONE) {
            return;
        }
        if (!handleEvent(*event)) {
            return;
        }
    }
}

template <class T, class Signal> void MpvMediaPlayer::update(T& member, T value, Signal signal) {
    if (member != value) {
        member = value;
        emit(this->*signal)();
    }
}

bool MpvMediaPlayer::handleEvent(const mpv_event& event) {
    const QPointer<MpvMediaPlayer> alive(this);
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        const bool present = property->format != MPV_FORMAT_NONE && property->data;
        const double number =
            present && property->format == MPV_FORMAT_DOUBLE ? *static_cast<double*>(property->data) : 0.0;
        const bool flag =
            present && property->format == MPV_FORMAT_FLAG && *static_cast<int*>(property->data) != 0;
        switch (event.reply_userdata) {
        case TimePos:
            // Absent between files: the position is unknown, not a jump to 0.
            if (present) {
                update(m_position, number, &MpvMediaPlayer::positionChanged);
            }
            break;
        case Duration:
            update(m_duration, present ? number : 0.0, &MpvMediaPlayer::durationChanged);
            break;
        case Pause:
            update(m_paused, flag, &MpvMediaPlayer::pausedChanged);
            break;
        case PausedForCache:
            m_waitingForCache = flag;
            updateBuffering();
            break;
        case EofReached:
            update(m_completed, flag, &MpvMediaPlayer::completedChanged);
            break;
        case Speed:
            if (present) {
                update(m_rate, number, &MpvMediaPlayer::rateChanged);
            }
            break;
        case CacheTime:
            update(m_buffered, present && number > 0 ? number : 0.0, &MpvMediaPlayer::bufferedChanged);
            break;
        case AudioOutput:
            if (present && property->format == MPV_FORMAT_STRING &&
                std::strcmp(*static_cast<char**>(property->data), "null") == 0) {
                reportNoAudioOutput();
            }
            break;
        case PlaylistCount: {
            const int count = present && property->format == MPV_FORMAT_INT64
                                  ? int(*static_cast<int64_t*>(property->data))
                                  : 0;
            update(m_itemCount, count, &MpvMediaPlayer::itemCountChanged);
            break;
        }
        default:
            break;
        }
        break;
    }
    case MPV_EVENT_COMMAND_REPLY:
        if (event.reply_userdata == m_loadNumber && m_loadNumber >= kFirstLoadReply) {
            m_loadAcknowledged = true;
        }
        break;
    case MPV_EVENT_FILE_LOADED:
        if (m_loadAcknowledged) {
            m_loading = false;
            updateBuffering();
        }
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        if (end->reason == MPV_END_FILE_REASON_ERROR) {
            emit errorOccurred(QString::fromUtf8(m_core->api.errorString(end->error)));
        }
        break;
    }
    default:
        break;
    }
    return !alive.isNull();
}

void MpvMediaPlayer::command(std::initializer_list<const char*> arguments) {
    std::vector<const char*> list(arguments);
    list.push_back(nullptr);
    m_core->api.commandAsync(m_core->handle, 0, list.data());
}

void MpvMediaPlayer::setFlag(const char* name, bool value) {
    int flag = value ? 1 : 0;
    m_core->api.setPropertyAsync(m_core->handle, 0, name, MPV_FORMAT_FLAG, &flag);
}

void MpvMediaPlayer::updateBuffering() {
    update(m_buffering, m_loading || m_waitingForCache, &MpvMediaPlayer::bufferingChanged);
}

void MpvMediaPlayer::open(const QUrl& url, double startSeconds, bool paused) {
    if (!engine::isWebAddress(url)) {
        // Only streams: no local files, pipes, devices or mpv-specific protocols.
        emit errorOccurred(QStringLiteral("refused an address with the scheme \"%1\"").arg(url.scheme()));
        return;
    }
    {
        const std::lock_guard lock(m_core->mutex);
        if (m_core->outputs > 0 && m_core->drawable == 0) {
            // Its output has not drawn yet: loading now would play the stream without video.
            m_pendingUrl = url;
            m_pendingStart = startSeconds;
            m_pendingPaused = paused;
            m_loading = true;
            updateBuffering();
            return;
        }
        m_loadedWithoutVideo = m_core->outputs == 0;
    }
    load(url, startSeconds, paused);
}

void MpvMediaPlayer::load(const QUrl& url, double startSeconds, bool paused) {
    m_pendingUrl.clear();
    m_currentUrl = url;
    const QByteArray start =
        (std::isfinite(startSeconds) && startSeconds > 0 ? secondsText(startSeconds) : QStringLiteral("0"))
            .toUtf8();
    // "start" is an option of the core: set for this file, before it loads.
    m_core->api.setPropertyString(m_core->handle, "start", start.constData());
    setFlag(kPause, paused);
    const QByteArray address = url.toEncoded();
    m_loadNumber = m_loadNumber < kFirstLoadReply ? kFirstLoadReply : m_loadNumber + 1;
    m_loadAcknowledged = false;
    m_loading = true;
    const char* arguments[] = {"loadfile", address.constData(), "replace", nullptr};
    m_core->api.commandAsync(m_core->handle, m_loadNumber, arguments);
    updateBuffering();
}

void MpvMediaPlayer::onOutputDrawable() {
    if (!m_pendingUrl.isEmpty()) {
        const QUrl pending = std::exchange(m_pendingUrl, QUrl());
        load(pending, m_pendingStart, m_pendingPaused);
    } else if (m_loadedWithoutVideo && !m_currentUrl.isEmpty() && !m_completed) {
        // Loaded before it had an output: loaded again where it stands, now with its video.
        const QUrl current = m_currentUrl;
        load(current, m_position, m_paused);
    }
    m_loadedWithoutVideo = false;
}

void MpvMediaPlayer::play() {
    setFlag(kPause, false);
}

void MpvMediaPlayer::pause() {
    setFlag(kPause, true);
}

void MpvMediaPlayer::seek(double seconds) {
    if (!std::isfinite(seconds)) {
        return;
    }
    const QByteArray target = secondsText(std::max(0.0, seconds)).toUtf8();
    command({"seek", target.constData(), "absolute"});
}

bool MpvMediaPlayer::setRate(double rate) {
    if (!std::isfinite(rate) || rate < kMinimumRate || rate > kMaximumRate) {
        return false;
    }
    m_core->api.setPropertyAsync(m_core->handle, 0, kSpeed, MPV_FORMAT_DOUBLE, &rate);
    return true;
}

void MpvMediaPlayer::stop() {
    m_pendingUrl.clear();
    m_currentUrl.clear();
    command({"stop"});
    m_loading = false;
    updateBuffering();
}
