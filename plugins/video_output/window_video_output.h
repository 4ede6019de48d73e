#pragma once

#include "engine/services/video_output_service.h"

#include <QPointer>
#include <QWindow>

class QQuickWindow;

// Video output into the engine's scene and full-screen switching of the window the view is shown in.
class WindowVideoOutput final : public engine::VideoOutputService {
    Q_OBJECT
public:
    WindowVideoOutput(QQuickWindow* view, QObject* parent);

    QQuickItem* createVideoItem(engine::MediaPlayer* player, QQuickItem* parent) override;
    [[nodiscard]] bool isFullScreen() const override;
    void setFullScreen(bool fullScreen) override;

private:
    // The top-level window of the view: the host's main window once the view is embedded in it.
    QWindow* mainWindow() const;

    QPointer<QQuickWindow> m_view;
    mutable QPointer<QWindow> m_watched;
    mutable bool m_wasFullScreen = false;
};
