/*
 * Provides the engine's video output over a view window. Each video item is an mpv item fed by the
 * player's render source. Full-screen state is read from and set on the view's top-level window,
 * which mainWindow finds again on every call. mainWindow also watches that window so that a change
 * of its full-screen flag emits fullScreenChanged.
 */
#include "window_video_output.h"

#include "mpv_video_item.h"

#include "engine/services/media_player.h"

#include <QQuickWindow>

WindowVideoOutput::WindowVideoOutput(QQuickWindow* view, QObject* parent)
    : VideoOutputService(parent)
    , m_view(view) {}

QQuickItem* WindowVideoOutput::createVideoItem(engine::MediaPlayer* player, QQuickItem* parent) {
    // A null player passes a null source, so the item shows black.
    return new MpvVideoItem(player ? player->renderSource() : nullptr, parent);
}

QWindow* WindowVideoOutput::mainWindow() const {
    QWindow* window = m_view;
    while (window && window->parent()) {
        window = window->parent();
    }
    // The view is embedded after the plug-ins register, so the window is looked up on every call.
    if (window && window != m_watched) {
        if (m_watched) {
            // Disconnects the lambda from the previous top-level window, so only the current
            // window can emit fullScreenChanged.
            QObject::disconnect(m_watched, nullptr, this, nullptr);
        }
        m_watched = window;
        m_wasFullScreen = window->windowStates().testFlag(Qt::WindowFullScreen);
        QObject::connect(window, &QWindow::windowStateChanged, this, [this, window](Qt::WindowState) {
            const bool fullScreen = window->windowStates().testFlag(Qt::WindowFullScreen);
            // Only a change of the full-screen flag emits; other state changes, such as
            // minimising, do not.
            if (fullScreen != m_wasFullScreen) {
                m_wasFullScreen = fullScreen;
                emit const_cast<WindowVideoOutput*>(this)->fullScreenChanged();
            }
        });
    }
    return window;
}

bool WindowVideoOutput::isFullScreen() const {
    QWindow* window = mainWindow();
    return window && window->windowStates().testFlag(Qt::WindowFullScreen);
}

void WindowVideoOutput::setFullScreen(bool fullScreen) {
    QWindow* window = mainWindow();
    if (!window || isFullScreen() == fullScreen) {
        return;
    }
    if (fullScreen) {
        window->showFullScreen();
    } else {
        window->showNormal();
    }
}
