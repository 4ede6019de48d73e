#include "sign_in_window.h"
#include "app_services/app_services.h"

#include "qml_test_support.h"

#include "orvanta/routes/router.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/widget_kit.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using namespace orvanta::routes;
using namespace zentrel_widgets;

SignInWindow::SignInWindow()
    : m_engine(testing_support::createQmlEngine())
    , m_router(std::make_unique<orvanta::routes::Router>(std::vector<orvanta::routes::RouteDefinition>{})) {
    if (!app_services::AppServices::instance().hasFlavour()) {
        app_services::AppServices::instance().setFlavour(zentrel_widgets::lumoraFlavorsConfig());
    }
    app_services::AppServices::instance().setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
    zentrel_widgets::installWidgetKit(*m_engine, QStringLiteral(LUMORA_ASSETS_DIR), m_documents.path());
    app_services::AppServices::instance().setRouter(m_router.get());
}

SignInWindow::~SignInWindow() {
    delete m_window;
    app_services::AppServices::instance().setRouter(nullptr);
}

bool SignInWindow::load(const QUrl& page, int width, int height) {
    const QByteArray qml = "import QtQuick\n"
                           "import QtQuick.Window\n"
                           "import QtQuick.Controls.Material\n"
                           "Window {\n"
                           "  width: " +
                           QByteArray::number(width) + "; height: " + QByteArray::number(height) +
                           "\n"
                           "  visible: true\n"
                           "  color: \"white\"\n"
                           "  Item {\n"
                           "    objectName: \"root\"\n"
                           "    anchors.fill: parent\n"
                           "    LayoutMirroring.enabled: true\n"
                           "    LayoutMirroring.childrenInherit: true\n"
                           "    Loader { objectName: \"pageLoader\"; anchors.fill: parent; source: \"" +
                           page.toString().toUtf8() + "\" }\n  }\n}\n";
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/SignInWindow.qml")));
    m_window = qobject_cast<QQuickWindow*>(component.create());
    if (!m_window) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    m_router->dialogs().setParentItem(find("root"));
    if (!page.isEmpty() && !this->page()) {
        qWarning("the page did not load");
        return false;
    }
    return QTest::qWaitForWindowExposed(m_window);
}

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
    if (!item) {
        return nullptr;
    }
    if (item->objectName() == objectName) {
        return item;
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, objectName)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QObject* SignInWindow::findObject(const QString& objectName) const {
    if (!m_window) {
        return nullptr;
    }
    // Object children first (dialogs are objects, not items), then the items as they are drawn, which
    // also holds what a Repeater made.
    if (QObject* found = m_window->findChild<QObject*>(objectName)) {
        return found;
    }
    return findItem(m_window->contentItem(), objectName);
}

QQuickItem* SignInWindow::page() const {
    auto* loader = find("pageLoader");
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

void SignInWindow::click(QQuickItem* item) const {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void SignInWindow::type(QQuickItem* item, const QString& text) const {
    click(item);
    typeText(text);
}

void SignInWindow::typeText(const QString& text) const {
    // One key press per character, its text as a keyboard layout would deliver it (Persian digits too).
    for (const QChar c : text) {
        const auto key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window, key, QString(c), Qt::NoModifier);
    }
}

void SignInWindow::resize(int width, int height) const {
    m_window->resize(width, height);
    QTRY_COMPARE(m_window->width(), width);
}
