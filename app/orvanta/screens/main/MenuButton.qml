pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Zentrel.Widgets
import Orvanta.Screens.Main

// The band's menu button on small screens: the drawer picture in a round 40 × 40 touch area.
T.AbstractButton {
    id: root

    implicitWidth: 40
    implicitHeight: 40
    padding: 0

    background: Ripple {
        clipRadius: 20
        pressed: root.pressed
        anchor: root
        active: root.down || root.visualFocus || root.hovered
        color: Qt.rgba(1, 1, 1, 0.2)
    }
    contentItem: Item {
        Image {
            objectName: "menuDrawerIcon"
            anchors.centerIn: parent
            width: 28
            height: 28
            sourceSize.width: 56
            sourceSize.height: 56
            source: AppAssets.image("menu_drawer.png")
        }
    }
}
