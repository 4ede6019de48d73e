#pragma once

#include "app_services/app_services.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace orvanta::routes {
class Router;
}

namespace orvanta {

// The application's root element: the router over the route table, the theme, right-to-left layout and
// the global back-request handler, around the root view of "/".
class MainScreenManagement : public QObject {
    Q_OBJECT
public:
    // The router, the back navigation and the root view's choice are those of `services`.
    MainScreenManagement(QQmlEngine* engine, QQuickWindow* window, QObject* parent = nullptr,
                         app_services::AppServices& services = app_services::AppServices::instance());
    ~MainScreenManagement() override;

    // Builds the router, makes it the services', and shows the root in the window. False when the
    // root cannot be created.
    bool run();

    // The global back-request handler: runs backAction and reports the request as handled.
    bool myInterceptor();

    [[nodiscard]] routes::Router* router() const { return m_router.get(); }
    [[nodiscard]] QQuickItem* rootItem() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitRoot();

    app_services::AppServices& m_services;
    QQmlEngine* m_engine;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<routes::Router> m_router;
    QPointer<QQuickItem> m_root;
};

} // namespace orvanta
