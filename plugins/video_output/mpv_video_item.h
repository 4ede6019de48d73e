#pragma once

#include <QQuickItem>

#include <memory>
#include <mutex>

struct MpvCore;

// Shows the frames of one libmpv core in the scene, through libmpv's OpenGL render API.
//
// The item's node draws in the scene graph's own pass, at the item's place in the stacking order, so what
// lies above the item (the controls, the watermark) still draws after it. Where the item covers the whole
// render target (full screen), libmpv draws straight into it; anywhere else libmpv draws into a texture
// of the item's size, which is copied into the item's rectangle. Either way the scene draws the picture
// once more at most, and never blends it.
//
// Threads: the item lives on the UI thread; its node, and with it the mpv render context, lives on the
// scene graph's render thread, where the context is created (lazily, with the scene's OpenGL context
// current) and freed. libmpv asks for a new frame from threads of its own, through an update notifier that
// the item detaches from itself when it goes. The node holds the core too, so the core outlives the
// render context whichever of the item, the node and the player goes last. Once the render context
// exists the item tells the core, whose player holds a stream back until then.
class MpvVideoItem final : public QQuickItem {
    Q_OBJECT
public:
    // `source` is a player's render source (the libmpv player's MpvCore); without one the item shows
    // black.
    MpvVideoItem(std::shared_ptr<void> source, QQuickItem* parent);
    ~MpvVideoItem() override;

    // What libmpv's update callback reaches: the item while it exists, then nothing.
    struct UpdateNotifier {
        std::mutex mutex;
        MpvVideoItem* item = nullptr;
        // Set by libmpv when it has a new frame, cleared once the frame is drawn.
        bool frameDue = true;
    };

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    std::shared_ptr<MpvCore> m_core;
    std::shared_ptr<UpdateNotifier> m_notifier;
};
