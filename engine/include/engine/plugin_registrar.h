#pragma once

#include "engine/export.h"

#include <QString>

class QObject;
class QQmlEngine;
class QQuickWindow;
class QWindow;

namespace engine {

class ServiceRegistry;

// What a plug-in's registration function receives: the services to offer its own in, the QML engine and
// the engine's view. Objects a plug-in creates should be parented to `owner()` so they end with the engine.
class ENGINE_EXPORT PluginRegistrar {
public:
    PluginRegistrar(QString name, ServiceRegistry* services, QQmlEngine* qml, QQuickWindow* view);

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] ServiceRegistry& services() const { return *m_services; }
    [[nodiscard]] QQmlEngine* qmlEngine() const { return m_qml; }
    [[nodiscard]] QQuickWindow* view() const { return m_view; }
    // The top-level window the view is shown in (the view itself until the host embeds it).
    [[nodiscard]] QWindow* topLevelWindow() const;
    [[nodiscard]] QObject* owner() const;

private:
    QString m_name;
    ServiceRegistry* m_services;
    QQmlEngine* m_qml;
    QQuickWindow* m_view;
};

} // namespace engine

// Every plug-in library exports one of these, named after its role.
using PluginRegisterFunction = void (*)(engine::PluginRegistrar*);
