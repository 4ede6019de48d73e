#pragma once

#include "engine/export.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace engine {

class PluginRegistrar;
class ServiceRegistry;

// The running engine: the QML engine, the view, the services and the plug-in registrars.
class ENGINE_EXPORT Engine {
public:
    Engine(QQmlEngine* qml, QQuickWindow* view, ServiceRegistry* services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] QQmlEngine* qmlEngine() const { return m_qml; }
    [[nodiscard]] QQuickWindow* view() const { return m_view; }
    [[nodiscard]] ServiceRegistry& services() const { return *m_services; }
    // The registrar for the plug-in `name`; the same object for every call with that name.
    PluginRegistrar* registrarForPlugin(const QString& name);
    // Plug-in names in the order their registrars were first asked for.
    [[nodiscard]] QStringList registrarOrder() const { return m_registrarOrder; }
    // Picks up fonts installed or removed while the engine runs: every text of the scene is laid out
    // again against the current font database.
    void reloadSystemFonts();

private:
    QQmlEngine* m_qml;
    QQuickWindow* m_view;
    ServiceRegistry* m_services;
    std::map<QString, std::unique_ptr<PluginRegistrar>> m_registrars;
    QStringList m_registrarOrder;
};

} // namespace engine
