#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

class QQmlEngine;

namespace orvanta::routes {
class Router;
}

// A window as the application shows the sign-in page: a right-to-left root with the router's dialogs
// over it, the widget kit's image sources and the flavour in place. The page is loaded by URL.
class SignInWindow {
public:
    SignInWindow();
    ~SignInWindow();

    // Loads `page` into the root at the given window size; false (with a warning) when it fails.
    bool load(const QUrl& page, int width, int height);

    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    [[nodiscard]] QQuickItem* page() const;
    [[nodiscard]] orvanta::routes::Router& router() const { return *m_router; }

    // The first object of that name anywhere in the window, dialogs and repeated items included.
    template <class T = QQuickItem> T* find(const QString& objectName) const {
        return qobject_cast<T*>(findObject(objectName));
    }
    [[nodiscard]] QObject* findObject(const QString& objectName) const;
    // A left click in the middle of `item`.
    void click(QQuickItem* item) const;
    // Focuses `item` by a click and types `text` into it.
    void type(QQuickItem* item, const QString& text) const;
    // Types `text` into whatever has the focus.
    void typeText(const QString& text) const;
    void resize(int width, int height) const;

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<orvanta::routes::Router> m_router;
    QQuickWindow* m_window = nullptr;
    QTemporaryDir m_documents;
};
