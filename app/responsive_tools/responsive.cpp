/*
 * Keeps the attached object's context in step with the window it is shown in. The constructor
 * picks the window: the attachee itself, or an item's current window and each later one.
 * followWindow moves the single width connection to that window, and update rebuilds the context
 * and signals only on a real change.
 */
#include "responsive_tools/responsive.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace responsive_tools {

ResponsiveAttached::ResponsiveAttached(QObject* attachee)
    : QObject(attachee) {
    if (auto* window = qobject_cast<QQuickWindow*>(attachee)) {
        followWindow(window);
    } else if (auto* item = qobject_cast<QQuickItem*>(attachee)) {
        connect(item, &QQuickItem::windowChanged, this, &ResponsiveAttached::followWindow);
        followWindow(item->window());
    }
}

void ResponsiveAttached::followWindow(QQuickWindow* window) {
    // Drops the previous window's width connection first, so a moved item stops following the
    // window it left.
    disconnect(m_widthConnection);
    m_window = window;
    if (window) {
        m_widthConnection = connect(window, &QWindow::widthChanged, this, &ResponsiveAttached::update);
    }
    update();
}

void ResponsiveAttached::update() {
    ScreenContext next;
    if (m_window) {
        // Without a window the width stays NaN, and the context compares two NaN widths as equal,
        // so repeated window loss emits once.
        next.width = m_window->width();
    }
    if (next == m_context) {
        return;
    }
    m_context = next;
    emit contextChanged();
}

} // namespace responsive_tools
