#pragma once

#include "test_window.h"

#include <QByteArray>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

class QQmlEngine;

namespace zentrel_widgets {
class NetworkImageCache;
}

// The shared test window with QML that imports the kit, with the kit's image sources installed (disk
// cache in a temporary documents folder).
class KitWindow {
public:
    KitWindow();

    // `body` goes inside the right-to-left root item; false (with a warning) when it does not load.
    bool load(const QByteArray& body, int width, int height);

    [[nodiscard]] QQuickWindow* window() const { return m_window.window(); }
    [[nodiscard]] QQmlEngine* engine() const { return m_window.engine(); }
    [[nodiscard]] zentrel_widgets::NetworkImageCache* imageCache() const { return m_cache; }

    template <class T = QQuickItem> T* find(const QString& objectName) const {
        return m_window.find<T>(objectName);
    }
    // A left click in the middle of `item`.
    void click(QQuickItem* item) const { m_window.click(item); }
    void resize(int width, int height) const { m_window.resize(width, height); }
    // The window's colour at `point` of `item`.
    [[nodiscard]] QColor pixel(QQuickItem* item, QPointF point) const { return m_window.pixel(item, point); }

private:
    QTemporaryDir m_documents;
    testing_support::TestWindow m_window;
    zentrel_widgets::NetworkImageCache* m_cache = nullptr;
};
