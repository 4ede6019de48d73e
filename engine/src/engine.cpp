#include "engine/engine.h"

#include "engine/plugin_registrar.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace engine {

Engine::Engine(QQmlEngine* qml, QQuickWindow* view, ServiceRegistry* services)
    : m_qml(qml)
    , m_view(view)
    , m_services(services) {}

Engine::~Engine() = default;

PluginRegistrar* Engine::registrarForPlugin(const QString& name) {
    auto found = m_registrars.find(name);
    if (found == m_registrars.end()) {
        m_registrarOrder.append(name);
        found = m_registrars.emplace(name, std::make_unique<PluginRegistrar>(name, m_services, m_qml, m_view))
                    .first;
    }
    return found->second.get();
}

namespace {

void relayOutText(QQuickItem* item) {
    // Text items keep their laid-out glyphs until their text or font changes; a changed font database is
    // neither, so each one is asked to lay itself out again.
    const QMetaObject* meta = item->metaObject();
    if (meta->indexOfMethod("forceLayout()") >= 0) {
        QMetaObject::invokeMethod(item, "forceLayout");
    } else if (item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) {
        item->polish();
    }
    item->update();
    for (QQuickItem* child : item->childItems()) {
        relayOutText(child);
    }
}

} // namespace

void Engine::reloadSystemFonts() {
    if (!m_view || !m_view->contentItem()) {
        return;
    }
    // Cached glyph textures may hold outlines of a removed font.
    m_view->releaseResources();
    relayOutText(m_view->contentItem());
    m_view->update();
}

} // namespace engine
