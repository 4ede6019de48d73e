#pragma once

#include "fake_clock.h"
#include "fake_gateway.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

class ApiBaseHelper;
class QQmlEngine;

namespace orvanta {
class Router;
}

namespace course_content_test {

// The application as it shows a course: the real route table on the application's router, an outlet at
// "/" under a right-to-left root with the dialogs over it, the state holders' collaborators as the
// application has them (the registered client, here against the fake gateway, and the application's
// clock, here a fake one), and the back navigation's leave-course dialog.
class CourseWindow {
public:
    CourseWindow();
    ~CourseWindow();

    // A window of that size; false (with a warning) when it does not show.
    bool show(int width, int height);
    void resize(int width, int height) const;

    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    [[nodiscard]] orvanta::Router& router() const { return *m_router; }

    // The first object of that name anywhere in the window: objects first (dialogs are no items), then
    // the items as they are drawn (what a Repeater or a list made included).
    [[nodiscard]] QObject* findObject(const QString& objectName) const;
    template <class T = QQuickItem> T* find(const QString& objectName) const {
        return qobject_cast<T*>(findObject(objectName));
    }
    // Every visible item of that name, as drawn.
    [[nodiscard]] QList<QQuickItem*> findVisible(const QString& objectName) const;
    // A left click in the middle of `item`, or at a point of the window.
    void click(QQuickItem* item) const;
    void click(QPoint point) const;

    testing_support::ScopedFakeClock time;
    testing_support::FakeGateway gateway;

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<orvanta::Router> m_router;
    std::shared_ptr<ApiBaseHelper> m_api;
    QQuickWindow* m_window = nullptr;
    QTemporaryDir m_documents;
};

} // namespace course_content_test
