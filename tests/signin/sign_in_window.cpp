/*
 * Sets up the shared test window the way the application shows the sign-in page. It builds a
 * router with no routes, keeps any flavour already chosen, and installs the asset path and widget
 * kit into the window's engine with a temporary documents directory. It then registers this
 * window's router with the global AppServices. load() wraps the page in a Loader named
 * "pageLoader" and then parents the router's dialogs to the root; page() reads that Loader's item.
 * The destructor destroys the window while AppServices still points at this router, and only then
 * clears it.
 */
#include "sign_in_window.h"
#include "app_services/app_services.h"

#include "orvanta/configs/application_dialogs.h"
#include "orvanta/routes/router.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/widget_kit.h"

#include <QQmlEngine>

using namespace app_services;
using namespace orvanta::routes;
using namespace zentrel_widgets;

SignInWindow::SignInWindow()
    : m_router(std::make_unique<orvanta::routes::Router>(std::vector<orvanta::routes::RouteDefinition>{})) {
    // A flavour set before construction is kept, so a test may choose its own.
    if (!app_services::AppServices::instance().hasFlavour()) {
        app_services::AppServices::instance().setFlavour(lumoraFlavorsConfig());
    }
    app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
    zentrel_widgets::installWidgetKit(*m_window.engine(), QStringLiteral(LUMORA_ASSETS_DIR),
                                      m_documents.path());
    app_services::AppServices::instance().setRouter(m_router.get());
    // The captcha dialog and "close all dialogs" reach this window's router as in the application.
    orvanta::configs::useApplicationDialogs(app_services::AppServices::instance());
}

SignInWindow::~SignInWindow() {
    m_window.destroyWindow();
    app_services::AppServices::instance().setRouter(nullptr);
}

bool SignInWindow::load(const QUrl& page, int width, int height) {
    // The page URL becomes the Loader's source. An empty URL gives a Loader with no item, which
    // the check below accepts.
    if (!m_window.load("import QtQuick.Controls.Material\n",
                       "Loader { objectName: \"pageLoader\"; anchors.fill: parent; source: \"" +
                           page.toString().toUtf8() + "\" }",
                       width, height)) {
        return false;
    }
    // The dialogs need a root item, which exists only once the load has succeeded.
    m_router->dialogs().setParentItem(m_window.root());
    if (!page.isEmpty() && !this->page()) {
        qWarning("the page did not load");
        return false;
    }
    return true;
}

QQuickItem* SignInWindow::page() const {
    auto* loader = find("pageLoader");
    // Null when the Loader is missing or has not produced its item yet.
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}
