#include "course_window.h"

#include "qml_test_support.h"

#include "orvanta/routes/app_pages.h"
#include "orvanta/routes/back_action.h"
#include "orvanta/routes/router.h"
#include "orvanta/screens/course_content/course_content_dialogs.h"
#include "zentrel_network/api_base_helper.h"
#include "zentrel_network/type_registry.h"
#include "zentrel_widgets/app_assets.h"
#include "zentrel_widgets/flavors_config.h"
#include "zentrel_widgets/widget_kit.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

namespace course_content_test {

namespace {

void collectItems(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found) {
    if (!item) {
        return;
    }
    if (item->objectName() == objectName && item->isVisible()) {
        found << item;
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        collectItems(child, objectName, found);
    }
}

} // namespace

CourseWindow::CourseWindow()
    : m_engine(testing_support::createQmlEngine())
    , m_router(std::make_unique<orvanta::Router>(AppPages::routes([] { return true; }))) {
    if (!FlavorsConfig::hasInstance()) {
        FlavorsConfig::setInstance(lumoraFlavorsConfig());
    }
    AppAssets::setAssetsPath(QStringLiteral(LUMORA_ASSETS_DIR));
    zentrel::installWidgetKit(*m_engine, QStringLiteral(LUMORA_ASSETS_DIR), m_documents.path());
    orvanta::Router::setAppRouter(m_router.get());
    orvanta::Navigator::setApp(m_router.get());
    orvanta::screens::course_content::useExitCourseContentDialog();

    ApiBaseHelper::TokenSource tokens{
        [] { return true; }, [] { return std::optional<QString>(QStringLiteral("token")); }, [] {}, {}};
    m_api = std::make_shared<ApiBaseHelper>(
        gateway.baseUrl(), [] {}, [](const CustomBehaviorModel&) {},
        QStringLiteral("5b1f0c9e-3a47-4c2e-9d0b-7e61a2f4c8d3"), tokens);
    zentrel::TypeRegistry::app().clear();
    zentrel::TypeRegistry::app().registerValue<ApiBaseHelper>(m_api);
}

CourseWindow::~CourseWindow() {
    delete m_window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    orvanta::backActionSeams().exitCourseContentDialog = nullptr;
    orvanta::Navigator::setApp(nullptr);
    orvanta::Router::setAppRouter(nullptr);
    zentrel::TypeRegistry::app().clear();
}

bool CourseWindow::show(int width, int height) {
    const QByteArray qml =
        "import QtQuick\n"
        "import QtQuick.Window\n"
        "import QtQuick.Controls.Material\n"
        "import Orvanta.Routes\n"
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
        "    Material.theme: Material.Light\n"
        "    Material.primary: AppTheme.primary\n"
        "    Material.accent: AppTheme.secondary\n"
        "    RouterOutlet { objectName: \"RootOutlet\"; anchors.fill: parent; anchor: \"/\" }\n"
        "  }\n}\n";
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/CourseWindow.qml")));
    m_window = qobject_cast<QQuickWindow*>(component.create());
    if (!m_window) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    m_router->dialogs().setParentItem(find("root"));
    return QTest::qWaitForWindowExposed(m_window);
}

void CourseWindow::resize(int width, int height) const {
    m_window->resize(width, height);
    QTRY_COMPARE(m_window->width(), width);
}

QObject* CourseWindow::findObject(const QString& objectName) const {
    if (!m_window) {
        return nullptr;
    }
    if (QObject* found = m_window->findChild<QObject*>(objectName)) {
        return found;
    }
    QList<QQuickItem*> items;
    collectItems(m_window->contentItem(), objectName, items);
    return items.isEmpty() ? nullptr : items.first();
}

QList<QQuickItem*> CourseWindow::findVisible(const QString& objectName) const {
    QList<QQuickItem*> items;
    if (m_window) {
        collectItems(m_window->contentItem(), objectName, items);
    }
    return items;
}

void CourseWindow::click(QQuickItem* item) const {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    click(centre.toPoint());
}

void CourseWindow::click(QPoint point) const {
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace course_content_test
