pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import Zentrel.Widgets

// The kit's filled button. Without an action it is grey and inert; in loading mode it keeps its colour
// and size, hides its label behind a spinner and ignores presses.
KitButton {
    id: root

    property color backgroundColor: Kit.primary
    readonly property color fillColor: Kit.elevatedFill(hasAction, backgroundColor)

    hoverEnabled: false
    background: Rectangle {
        objectName: "zentrelButtonFill"
        radius: 4
        color: root.fillColor
        layer.enabled: root.body.pressed
        layer.effect: ElevationEffect {
            elevation: 4
        }

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.12)
            visible: root.body.pressed
        }
    }
}
