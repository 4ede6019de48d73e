#pragma once

#include "test_window.h"

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

class QQmlEngine;

namespace orvanta::routes {
class Router;
}

// The shared test window as the application shows the sign-in page: the router's dialogs over the
// right-to-left root, the widget kit's image sources and the flavour in place. The page is loaded by URL.
class SignInWindow {
public:
    SignInWindow();
    ~SignInWindow();

    // Loads `page` into the root at the given window size; false (with a warning) when it fails.
    bool load(const QUrl& page, int width, int height);

    [[nodiscard]] QQuickWindow* window() const { return m_window.window(); }
    [[nodiscard]] QQuickItem* page() const;
    [[nodiscard]] orvanta::routes::Router& router() const { return *m_router; }

    // The first object of that name anywhere in the window, dialogs and repeated items included.
    template <class T = QQuickItem> T* find(const QString& objectName) const {
        return m_window.find<T>(objectName);
    }
    [[nodiscard]] QObject* findObject(const QString& objectName) const {
        return m_window.findObject(objectName);
    }
    // Every item of that name in the window, as drawn (dialogs and repeated items included).
    [[nodiscard]] QList<QQuickItem*> findItems(const QString& objectName) const {
        return m_window.findItems(objectName);
    }
    // A left click in the middle of `item`.
    void click(QQuickItem* item) const { m_window.click(item); }
    // Focuses `item` by a click and types `text` into it.
    void type(QQuickItem* item, const QString& text) const { m_window.type(item, text); }
    // Types `text` into whatever has the focus.
    void typeText(const QString& text) const { m_window.typeText(text); }
    void resize(int width, int height) const { m_window.resize(width, height); }

private:
    QTemporaryDir m_documents;
    testing_support::TestWindow m_window;
    // Made after the engine and gone before it, as in the application.
    std::unique_ptr<orvanta::routes::Router> m_router;
};
