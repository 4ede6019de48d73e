/*
 * Loads and proves libmpv once on a worker thread that waits for the view's first swapped frame,
 * then creates players over the proven entry points. The constructor arms the gate, or opens it at
 * once without a view. initialize() starts the single preparation. waitForPreparation() starts it
 * if needed, opens the gate and blocks for the result, so isAvailable() and createPlayer() never
 * wait for the frame. The outcome is reported once through initialized() on this object's thread.
 */
#include "mpv_media_service.h"

#include "mpv_core.h"
#include "mpv_library.h"
#include "mpv_media_player.h"

#include "logging.h"

#include <QQuickWindow>

std::function<const MpvLibrary&()> MpvMediaService::defaultLibrary() {
    return &MpvLibrary::system;
}

MpvMediaService::MpvMediaService(QQuickWindow* view, QObject* parent,
                                 std::function<const MpvLibrary&()> library)
    : MediaService(parent)
    , m_library(std::move(library)) {
    if (!view) {
        openGate();
        return;
    }
    // frameSwapped comes from the render thread; the gate is opened there, without a turn of this loop.
    connect(
        view, &QQuickWindow::frameSwapped, this, [this] { openGate(); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

MpvMediaService::~MpvMediaService() {
    // The worker reaches this object until it ends.
    if (m_preparation.valid()) {
        // Opened first: otherwise the worker may wait for a frame that never comes, and wait()
        // would never return.
        openGate();
        m_preparation.wait();
    }
}

void MpvMediaService::openGate() {
    // The exchange lets set_value run only once; a second call on the promise throws
    // std::future_error, and the frame signal, the destructor and every waiter may all reach here.
    if (!m_gateOpen.exchange(true)) {
        m_gate.set_value();
    }
}

void MpvMediaService::initialize() {
    if (m_preparation.valid()) {
        return;
    }
    // Made shared so that waitForPreparation() can call get() any number of times.
    m_preparation = std::async(std::launch::async, [this, gate = m_gate.get_future()] {
                        gate.wait();
                        const MpvApi* api = prepare();
                        // Set before the signal is posted, so its receiver already sees
                        // isInitialized() as true.
                        m_done = true;
                        QMetaObject::invokeMethod(
                            this, [this, available = api != nullptr] { emit initialized(available); },
                            Qt::QueuedConnection);
                        return api;
                    }).share();
}

const MpvApi* MpvMediaService::prepare() const {
    const MpvLibrary& library = m_library();
    const MpvApi* api = library.api();
    if (!api) {
        qCWarning(lcMedia).noquote() << "libmpv cannot be used, videos will not play:"
                                     << library.diagnostic();
        return nullptr;
    }
    // LC_NUMERIC was set to "C" at registration, on the UI thread; libmpv refuses to start otherwise.
    if (!MpvMediaPlayer::startCore(*api)) {
        qCWarning(lcMedia) << "libmpv was loaded but cannot start a player, videos will not play";
        return nullptr;
    }
    // The test core was a temporary shared_ptr, so its destructor has already terminated it; only
    // the entry points are kept.
    return api;
}

const MpvApi* MpvMediaService::waitForPreparation() const {
    auto* self = const_cast<MpvMediaService*>(this);
    self->initialize();
    self->openGate();
    return m_preparation.get();
}

std::unique_ptr<engine::MediaPlayer> MpvMediaService::createPlayer() {
    const MpvApi* api = waitForPreparation();
    if (!api) {
        return nullptr;
    }
    return MpvMediaPlayer::create(*api);
}
