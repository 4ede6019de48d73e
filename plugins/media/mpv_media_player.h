#pragma once

#include "engine/services/media_player.h"

#include <atomic>
#include <memory>

struct MpvApi;
struct MpvCore;
struct mpv_event;

// A media player over one libmpv core. The core runs on its own threads; the wakeup callback only posts
// a drain to this object's thread, where the events become the typed signals of MediaPlayer. Nothing
// passes arbitrary commands to the core: it plays what `open` gives it, with no user configuration, no
// scripts and no key bindings.
class MpvMediaPlayer final : public engine::MediaPlayer {
    Q_OBJECT
public:
    // A new player over the loaded library, or null when it cannot create a core. On the UI thread: it
    // sets LC_NUMERIC to "C", which libmpv requires.
    static std::unique_ptr<MpvMediaPlayer> create(const MpvApi& api);
    // A started core without a player, or null; on any thread, with LC_NUMERIC already "C".
    static std::shared_ptr<MpvCore> startCore(const MpvApi& api);
    ~MpvMediaPlayer() override;

    void open(const QUrl& url, double startSeconds = 0, bool paused = false) override;
    void play() override;
    void pause() override;
    void seek(double seconds) override;
    bool setRate(double rate) override;
    void stop() override;

    [[nodiscard]] double position() const override { return m_position; }
    [[nodiscard]] double duration() const override { return m_duration; }
    [[nodiscard]] bool paused() const override { return m_paused; }
    [[nodiscard]] bool buffering() const override { return m_buffering; }
    [[nodiscard]] double buffered() const override { return m_buffered; }
    [[nodiscard]] int itemCount() const override { return m_itemCount; }
    [[nodiscard]] bool completed() const override { return m_completed; }
    [[nodiscard]] double rate() const override { return m_rate; }
    [[nodiscard]] std::shared_ptr<void> renderSource() const override;

private:
    explicit MpvMediaPlayer(std::shared_ptr<MpvCore> core);

    // Called by libmpv on any of its threads.
    static void wakeup(void* player);
    void drainEvents();
    // False when the player was deleted by a receiver of a signal the event raised.
    bool handleEvent(const mpv_event& event);
    void setFlag(const char* name, bool value);
    void command(std::initializer_list<const char*> arguments);
    void load(const QUrl& url, double startSeconds, bool paused);
    void updateBuffering();
    // On this thread, after an output became able to draw.
    void onOutputDrawable();

    template <class T, class Signal> void update(T& member, T value, Signal signal);

    std::shared_ptr<MpvCore> m_core;
    std::atomic_bool m_drainPosted{false};
    // A stream waiting for its output to be able to draw.
    QUrl m_pendingUrl;
    double m_pendingStart = 0;
    bool m_pendingPaused = false;
    // The stream playing, and whether it was loaded while no output could draw (so without video).
    QUrl m_currentUrl;
    bool m_loadedWithoutVideo = false;
    double m_position = 0;
    double m_duration = 0;
    bool m_paused = true;
    bool m_buffering = false;
    // Buffering is either of: a load not yet done, or playback stalled for data.
    bool m_loading = false;
    bool m_waitingForCache = false;
    // Each load is a numbered command. Until the latest one's reply has come, a "file loaded" event is an
    // earlier file's.
    uint64_t m_loadNumber = 0;
    bool m_loadAcknowledged = false;
    double m_buffered = 0;
    int m_itemCount = 0;
    bool m_completed = false;
    double m_rate = 1;
};
