#pragma once

#include "engine/app_entry.h"
#include "engine/engine_project.h"
#include "engine/export.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QEvent;
class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace engine {

class PluginRegistrar;
class ServiceRegistry;

// The running engine: the QML engine, the services and the plug-in registrars.
class ENGINE_EXPORT Engine {
public:
    Engine(QQmlEngine* qml, QQuickWindow* view, ServiceRegistry* services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] QQmlEngine* qmlEngine() const { return m_qml; }
    [[nodiscard]] ServiceRegistry& services() const { return *m_services; }
    // The registrar for the plug-in `name`; the same object for every call with that name.
    PluginRegistrar* registrarForPlugin(const QString& name);
    [[nodiscard]] QStringList registrarOrder() const { return m_registrarOrder; }
    // Picks up fonts installed or removed while the engine runs.
    void reloadSystemFonts();

private:
    QQmlEngine* m_qml;
    QQuickWindow* m_view;
    ServiceRegistry* m_services;
    std::map<QString, std::unique_ptr<PluginRegistrar>> m_registrars;
    QStringList m_registrarOrder;
};

// Owns the running engine and its view. Starting can fail (a missing application library, entry or asset
// folder); the controller then has neither engine nor view.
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
    // Runs `callback` once, after the engine's next frame.
    void setNextFrameCallback(std::function<void()> callback);
    // Produces a frame even when nothing changed.
    void forceRedraw();

private:
    void fireNextFrame();

    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<QQuickWindow> m_view;
    std::unique_ptr<ServiceRegistry> m_services;
    std::unique_ptr<Engine> m_engine;
    std::function<void()> m_nextFrame;
};

// The folder that holds the running executable.
ENGINE_EXPORT QString executableFolder();

} // namespace engine
