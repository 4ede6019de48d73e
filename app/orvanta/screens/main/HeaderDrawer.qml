pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Zentrel.Widgets
import Orvanta.Screens.Main

// The drawer's header: a row with the close button.
Item {
    implicitHeight: 64

    T.AbstractButton {
        id: close
        objectName: "drawerCloseButton"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 12
        width: 40
        height: 40
        onClicked: MainShell.closeDrawer()

        background: Ripple {
            clipRadius: 20
            pressed: close.pressed
            anchor: close
            active: close.down || close.visualFocus || close.hovered
            color: Qt.rgba(0, 0, 0, 0.08)
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                sourceSize.width: 48
                sourceSize.height: 48
                source: AppAssets.image("close.png")
            }
        }
    }
}
