/*
 * Sets up the application's shared services for one course window: the flavour, assets, widget
 * kit, router, the learner pages' holders and the leave-course dialog. It also registers an HTTP
 * client against this window's fake gateway, running on the application's clock. show loads a root
 * item with a router outlet at "/" and puts the router's dialogs over it. The destructor tears
 * down the window, then unsets the router, so the next window does not find this one's router.
 */
#include "course_window.h"

#include "app_services/app_services.h"
#include "orvanta/configs/get_it.h"
#include "orvanta/routes/app_pages.h"
#include "orvanta/routes/back_action.h"
#include "orvanta/routes/router.h"
#include "orvanta/screens/course_content/course_content_dialogs.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/widget_kit.h"

#include <QCoreApplication>

namespace course_content_test {

CourseWindow::CourseWindow()
    : m_router(
          std::make_unique<orvanta::routes::Router>(orvanta::routes::AppPages::routes([] { return true; }))) {
    app_services::AppServices& services = app_services::AppServices::instance();
    // The flavour is set once per process, so later windows keep the first one.
    if (!services.hasFlavour()) {
        services.setFlavour(zentrel_widgets::lumoraFlavorsConfig());
    }
    services.setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
    zentrel_widgets::installWidgetKit(*m_window.engine(), QStringLiteral(LUMORA_ASSETS_DIR),
                                      m_documents.path());
    services.setRouter(m_router.get());
    // The learner pages' long-lived holders, the profile's among them, as the entry registers them.
    orvanta::configs::initializeGetIt(services.serviceLocator());
    orvanta::screens::course_content::useExitCourseContentDialog(services);

    zentrel_network::ApiBaseHelper::TokenSource tokens{
        [] { return true; }, [] { return std::optional<QString>(QStringLiteral("token")); }, [] {}, {}};
    m_api = std::make_shared<zentrel_network::ApiBaseHelper>(
        gateway.baseUrl(), [] {}, [](const zentrel_network::CustomBehaviorModel&) {},
        QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3"), tokens, nullptr, services.clock());
    // Registered under its type, so the state holders that look up the client get this one, which
    // talks to the fake gateway.
    services.typeRegistry().registerValue<zentrel_network::ApiBaseHelper>(m_api);
}

CourseWindow::~CourseWindow() {
    // The window is destroyed first and its deferred deletions run next, so items scheduled for
    // deletion are gone while the router is still set; only then is the router cleared.
    m_window.destroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app_services::AppServices::instance().setRouter(nullptr);
}

bool CourseWindow::show(int width, int height) {
    const bool shown =
        m_window.load("import QtQuick.Controls.Material\nimport Orvanta.Routes",
                      "Item {\n"
                      "  anchors.fill: parent\n"
                      "  Material.theme: Material.Light\n"
                      "  Material.primary: AppTheme.primary\n"
                      "  Material.accent: AppTheme.secondary\n"
                      "  RouterOutlet { objectName: \"RootOutlet\"; anchors.fill: parent; anchor: \"/\" }\n"
                      "}",
                      width, height);
    if (shown) {
        // The dialogs are given the root as parent only when loading succeeded; a failed load
        // returns false and leaves them where they were.
        m_router->dialogs().setParentItem(m_window.root());
    }
    return shown;
}

QList<QQuickItem*> CourseWindow::findVisible(const QString& objectName) const {
    QList<QQuickItem*> visible;
    for (QQuickItem* item : m_window.findItems(objectName)) {
        // Hidden items are skipped, so items that still exist but are not drawn do not count.
        if (item->isVisible()) {
            visible << item;
        }
    }
    return visible;
}

} // namespace course_content_test
