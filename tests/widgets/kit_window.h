#pragma once

#include <QByteArray>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

class QQmlEngine;

namespace zentrel_widgets {
class NetworkImageCache;
}

// A window of the given size holding QML that imports the kit, under a right-to-left root as the
// application has it, with the kit's image sources installed (disk cache in a temporary documents
// folder).
class KitWindow {
public:
    KitWindow();
    ~KitWindow();

    // `body` goes inside the right-to-left root item; false (with a warning) when it does not load.
    bool load(const QByteArray& body, int width, int height);

    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    [[nodiscard]] QQmlEngine* engine() const { return m_engine.get(); }
    [[nodiscard]] zentrel_widgets::NetworkImageCache* imageCache() const { return m_cache; }

    template <class T = QQuickItem> T* find(const QString& objectName) const {
        return m_window ? m_window->findChild<T*>(objectName) : nullptr;
    }
    // A left click in the middle of `item`.
    void click(QQuickItem* item) const;
    void resize(int width, int height) const;
    // The window's colour at `point` of `item`.
    [[nodiscard]] QColor pixel(QQuickItem* item, QPointF point) const;

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    zentrel_widgets::NetworkImageCache* m_cache = nullptr;
    QTemporaryDir m_documents;
};
