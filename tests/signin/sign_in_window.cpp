#include "sign_in_window.h"

#include "orvanta/routes/router.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/widget_kit.h"

#include <QQmlEngine>

SignInWindow::SignInWindow()
    : m_router(std::make_unique<orvanta::Router>(std::vector<orvanta::RouteDefinition>{})) {
    if (!FlavorsConfig::hasInstance()) {
        FlavorsConfig::setInstance(lumoraFlavorsConfig());
    }
    AppAssets::setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
    zentrel::installWidgetKit(*m_window.engine(), QStringLiteral(LUMORA_ASSETS_DIR), m_documents.path());
    orvanta::Router::setAppRouter(m_router.get());
}

SignInWindow::~SignInWindow() {
    m_window.destroyWindow();
    orvanta::Router::setAppRouter(nullptr);
}

bool SignInWindow::load(const QUrl& page, int width, int height) {
    if (!m_window.load("import QtQuick.Controls.Material\n",
                       "Loader { objectName: \"pageLoader\"; anchors.fill: parent; source: \"" +
                           page.toString().toUtf8() + "\" }",
                       width, height)) {
        return false;
    }
    m_router->dialogs().setParentItem(m_window.root());
    if (!page.isEmpty() && !this->page()) {
        qWarning("the page did not load");
        return false;
    }
    return true;
}

QQuickItem* SignInWindow::page() const {
    auto* loader = find("pageLoader");
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}
