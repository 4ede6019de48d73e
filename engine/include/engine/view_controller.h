#pragma once

#include "engine/app_entry.h"
#include "engine/engine.h"
#include "engine/engine_project.h"
#include "engine/export.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace engine {

class ServiceRegistry;

// Owns the running engine and its view. Starting can fail (a missing or unloadable application library, a
// library without the entry, a missing asset folder); the controller then has neither engine nor view.
class ENGINE_EXPORT ViewController {
public:
    // `width` and `height` in physical pixels.
    ViewController(int width, int height, const EngineProject& project);
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    [[nodiscard]] Engine* engine() const { return m_engine.get(); }
    [[nodiscard]] QQuickWindow* view() const { return m_view.get(); }

    // Offers an event of the top-level window to the engine: a result when the engine handled it.
    std::optional<bool> handleTopLevelWindowEvent(QWindow* window, QEvent* event);
    // Runs `callback` once, for the engine's next frame that shows the application's content: after it
    // was presented when the view is on the screen, or, while the view cannot present (its window is
    // hidden), as soon as that frame is ready, so that showing the window presents it as the first frame.
    void setNextFrameCallback(std::function<void()> callback);
    // Produces a frame even when nothing changed.
    void forceRedraw();

private:
    void runEntry();
    [[nodiscard]] bool hasContent() const;
    void prepareFrameWhileHidden();
    void fireNextFrame();

    AppEntryFunction m_entry = nullptr;
    AppContext m_context;
    bool m_entryDone = false;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<QQuickWindow> m_view;
    std::unique_ptr<ServiceRegistry> m_services;
    std::unique_ptr<Engine> m_engine;
    std::function<void()> m_nextFrame;
    QMetaObject::Connection m_frameSwapped;
    QMetaObject::Connection m_contentAdded;
};

// The folder that holds the running executable.
ENGINE_EXPORT QString executableFolder();

} // namespace engine
