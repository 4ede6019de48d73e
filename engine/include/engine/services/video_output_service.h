#pragma once

#include "engine/export.h"

#include <QObject>

class QQuickItem;

namespace engine {

class MediaPlayer;

// Video output into the engine's scene, and full-screen switching of the main window.
class ENGINE_EXPORT VideoOutputService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
public:
    static constexpr const char* serviceId = "engine.VideoOutputService";
    using QObject::QObject;

    // An item under `parent` that shows the frames of `player` (made by the media service), owned by
    // `parent`. A stream opened before the item first draws waits for it; one player has one item. The
    // item paints the whole of its area, black where there is no picture, so nothing under it needs to.
    virtual QQuickItem* createVideoItem(MediaPlayer* player, QQuickItem* parent) = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;

signals:
    void fullScreenChanged();
};

} // namespace engine
