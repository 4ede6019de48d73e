#include "kit_window.h"

#include "qml_test_support.h"

#include "zentrel_widgets/widget_kit.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using namespace zentrel_widgets;

KitWindow::KitWindow()
    : m_engine(testing_support::createQmlEngine()) {
    m_cache =
        zentrel_widgets::installWidgetKit(*m_engine, QStringLiteral(LUMORA_ASSETS_DIR), m_documents.path());
}

KitWindow::~KitWindow() {
    delete m_window;
}

bool KitWindow::load(const QByteArray& body, int width, int height) {
    const QByteArray qml = "import QtQuick\n"
                           "import QtQuick.Window\n"
                           "import QtQuick.Controls.Material\n"
                           "import Zentrel.Widgets\n"
                           "import Zentrel.Snakebar\n"
                           "import Responsive.Tools\n"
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
                           "    LayoutMirroring.childrenInherit: true\n" +
                           body + "\n  }\n}\n";
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/KitWindow.qml")));
    m_window = qobject_cast<QQuickWindow*>(component.create());
    if (!m_window) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    return QTest::qWaitForWindowExposed(m_window);
}

void KitWindow::click(QQuickItem* item) const {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void KitWindow::resize(int width, int height) const {
    m_window->resize(width, height);
    QTRY_COMPARE(m_window->width(), width);
}

QColor KitWindow::pixel(QQuickItem* item, QPointF point) const {
    const QImage image = m_window->grabWindow();
    const QPointF scene = item->mapToScene(point) * m_window->devicePixelRatio();
    return image.pixelColor(scene.toPoint());
}
