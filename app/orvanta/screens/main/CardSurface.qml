pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T

// A raised card that is a button: rounded corners, lifted further while hovered and while pressed.
T.AbstractButton {
    id: root

    property color color: "white"
    property real cornerRadius: 8

    hoverEnabled: true
    padding: 0

    background: Rectangle {
        objectName: "cardSurface"
        radius: root.cornerRadius
        color: root.color
        layer.enabled: true
        layer.effect: ElevationEffect {
            elevation: root.pressed ? 8 : root.hovered ? 6 : 2
        }
    }
}
