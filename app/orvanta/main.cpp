#include "orvanta/main.h"

#include "engine/app_entry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvanta {

void orvantaMain(const engine::AppContext& context) {
    QQmlComponent component(context.qmlEngine);
    component.setData(R"(
import QtQuick
import QtQuick.Controls.Material
Rectangle {
    anchors.fill: parent
    color: "#F5F5F5"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    Text {
        anchors.centerIn: parent
        text: "به لومورا خوش آمدید"
        font.family: "iransans"
        font.pixelSize: 22
        color: "#004C52"
    }
}
)",
                      QUrl(QStringLiteral("qrc:/lumora/root.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        return;
    }
    root->setParent(context.window);
    root->setParentItem(context.window->contentItem());
}

} // namespace orvanta
