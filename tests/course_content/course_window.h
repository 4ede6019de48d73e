#pragma once

#include "fake_clock.h"
#include "fake_gateway.h"
#include "test_window.h"

#include <QTemporaryDir>

#include <memory>

namespace zentrel_network {
class ApiBaseHelper;
}
namespace orvanta::routes {
class Router;
}

namespace course_content_test {

// The application as it shows a course: the real route table on the application's router, an outlet at
// "/" in the shared test window with the dialogs over it, the state holders' collaborators as the
// application has them (the registered client, here against the fake gateway, and the application's
// clock, here a fake one), and the back navigation's leave-course dialog.
class CourseWindow {
public:
    CourseWindow();
    ~CourseWindow();

    // A window of that size; false (with a warning) when it does not show.
    bool show(int width, int height);

    [[nodiscard]] testing_support::TestWindow& window() { return m_window; }
    [[nodiscard]] orvanta::routes::Router& router() const { return *m_router; }
    // Every visible item of that name, as drawn.
    [[nodiscard]] QList<QQuickItem*> findVisible(const QString& objectName) const;
    // The registered HTTP client, against the fake gateway.
    [[nodiscard]] const zentrel_network::ApiBaseHelper& client() const { return *m_api; }

    testing_support::ScopedFakeClock time;
    testing_support::FakeGateway gateway;

private:
    testing_support::TestWindow m_window;
    std::unique_ptr<orvanta::routes::Router> m_router;
    std::shared_ptr<zentrel_network::ApiBaseHelper> m_api;
    QTemporaryDir m_documents;
};

} // namespace course_content_test
