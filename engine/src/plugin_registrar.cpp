/*
 * Hands each plug-in the shared registry, QML engine and view, and finds the outermost window
 * above the view.
 */
#include "engine/plugin_registrar.h"

#include <QQuickWindow>

namespace engine {

PluginRegistrar::PluginRegistrar(QString name, ServiceRegistry* services, QQmlEngine* qml, QQuickWindow* view)
    : m_name(std::move(name))
    , m_services(services)
    , m_qml(qml)
    , m_view(view) {}

QWindow* PluginRegistrar::topLevelWindow() const {
    QWindow* window = m_view;
    // A null view gives null.
    while (window && window->parent()) {
        window = window->parent();
    }
    return window;
}

QObject* PluginRegistrar::owner() const {
    return m_view;
}

} // namespace engine
