/*
 * Runs the view controller within the native window's life: made after creation at client-area
 * size, dropped before destruction.
 */
#include "engine_host_window.h"

#include "plugin_registrant.h"

#include "engine/view_controller.h"

#include <QQuickWindow>

EngineHostWindow::EngineHostWindow(const engine::EngineProject& project)
    : m_project(project) {}

EngineHostWindow::~EngineHostWindow() {
    m_viewController.reset();
}

bool EngineHostWindow::AfterCreate() {
    if (!Win32Window::AfterCreate()) {
        return false;
    }
    const QRect frame = ClientArea();
    // Dropping any earlier controller first keeps two engines from coexisting.
    m_viewController.reset();
    m_viewController = std::make_unique<engine::ViewController>(frame.width(), frame.height(), m_project);
    if (!m_viewController->engine() || !m_viewController->view()) {
        return false;
    }
    // Plug-ins register now, before the event loop's first turn runs the application's entry.
    RegisterAllPlugins(m_viewController->engine());
    EmbedChildWindow(m_viewController->view());
    // The hidden window reveals itself with the first frame showing content.
    m_viewController->setNextFrameCallback([this] { RevealWindow(); });
    m_viewController->forceRedraw();
    return true;
}

bool EngineHostWindow::HandleWindowMessage(QWindow* window, QEvent* event) {
    if (m_viewController) {
        if (auto handled = m_viewController->handleTopLevelWindowEvent(window, event)) {
            return *handled;
        }
    }
    // A font change makes the engine re-lay its text; the base class still sees it.
    if (event->type() == FontChangeMessage() && m_viewController && m_viewController->engine()) {
        m_viewController->engine()->reloadSystemFonts();
    }
    return Win32Window::HandleWindowMessage(window, event);
}

void EngineHostWindow::BeforeDestroy() {
    m_viewController.reset();
}
