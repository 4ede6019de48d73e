pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T

// The app bars' back button: a round 40 × 40 touch area with the back picture; a press runs the
// application's back routine.
T.AbstractButton {
    id: root

    property color color: "white"

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    onClicked: BackPress.onBackPressAction(root)

    background: Ripple {
        clipRadius: 20
        pressed: root.pressed
        anchor: root
        active: root.down || root.visualFocus
        color: Qt.rgba(1, 1, 1, 0.2)
    }
    contentItem: Item {
        Image {
            objectName: "backPressIcon"
            anchors.centerIn: parent
            width: 32
            height: 32
            sourceSize.width: 64
            sourceSize.height: 64
            source: AppAssets.tinted("back_icon.png", root.color)
            fillMode: Image.PreserveAspectFit
        }
    }
}
