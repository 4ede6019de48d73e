#pragma once

#include <QQuickFramebufferObject>

#include <memory>
#include <mutex>

struct MpvCore;

// Shows the frames of one libmpv core in the scene, through libmpv's OpenGL render API.
//
// Threads: the item lives on the UI thread; its renderer, and with it the mpv render context, lives on the
// scene graph's render thread, where the context is created (lazily, with the scene's OpenGL context
// current) and freed. libmpv asks for a new frame from threads of its own, through an update notifier that
// the item detaches from itself when it goes. The renderer holds the core too, so the core outlives the
// render context whichever of the item, the renderer and the player goes last. Once the render context
// exists the item tells the core, whose player holds a stream back until then.
class MpvVideoItem final : public QQuickFramebufferObject {
    Q_OBJECT
public:
    // `source` is a player's render source (the libmpv player's MpvCore); without one the item shows
    // black.
    MpvVideoItem(std::shared_ptr<void> source, QQuickItem* parent);
    ~MpvVideoItem() override;

    [[nodiscard]] Renderer* createRenderer() const override;

    // What libmpv's update callback reaches: the item while it exists, then nothing.
    struct UpdateNotifier {
        std::mutex mutex;
        MpvVideoItem* item = nullptr;
    };

private:
    std::shared_ptr<MpvCore> m_core;
    std::shared_ptr<UpdateNotifier> m_notifier;
};
