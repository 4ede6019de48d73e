#pragma once

#include "engine/services/media_service.h"

#include <atomic>
#include <functional>
#include <future>

class MpvLibrary;
class QQuickWindow;
struct MpvApi;

// The media service over libmpv. Preparing it loads libmpv and starts one core to prove it works, on a
// worker thread, since the library's closure is large and nothing of it is needed before a video opens.
// Nothing is loaded until initialize() or the first isAvailable() or createPlayer(); a library that
// cannot be used says why then.
//
// The worker holds back until the view has presented its first frame: the dynamic loader serialises
// every library load of the process, and the start-up's own (the QML plug-ins, the OpenGL driver) would
// otherwise queue behind libmpv's. Whoever needs the library before then stops waiting for the frame.
class MpvMediaService final : public engine::MediaService {
    Q_OBJECT
public:
    // `library` gives the library to prepare and is called on the worker thread; `view` is the view whose
    // first frame lets the preparation begin (none: it begins at once).
    MpvMediaService(QQuickWindow* view, QObject* parent,
                    std::function<const MpvLibrary&()> library = defaultLibrary());
    // Waits for a preparation that is still running.
    ~MpvMediaService() override;

    void initialize() override;
    [[nodiscard]] bool isInitialized() const override { return m_done; }
    [[nodiscard]] bool isAvailable() const override { return waitForPreparation() != nullptr; }
    std::unique_ptr<engine::MediaPlayer> createPlayer() override;

private:
    static std::function<const MpvLibrary&()> defaultLibrary();
    // Lets the worker begin; from any thread, any number of times.
    void openGate();
    // On the worker: the entry points once a core could be started with them, else null.
    const MpvApi* prepare() const;
    const MpvApi* waitForPreparation() const;

    std::function<const MpvLibrary&()> m_library;
    std::promise<void> m_gate;
    std::atomic_bool m_gateOpen{false};
    // Started once, on the UI thread, and read there only.
    mutable std::shared_future<const MpvApi*> m_preparation;
    std::atomic_bool m_done{false};
};
