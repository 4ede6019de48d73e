pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Zentrel.Widgets
import Orvanta.Screens.Main

// One row of the main drawer: the tab's icon and title. Only the selected row has a background, a faint
// blue-to-teal gradient. A tap closes the drawer, then opens the row's page.
T.AbstractButton {
    id: root

    required property int index
    required property string title
    required property string iconFile
    property bool selected: false

    objectName: "drawerTabItem" + index
    implicitHeight: 52
    leftPadding: 20
    rightPadding: 20
    hoverEnabled: true

    background: Item {
        Rectangle {
            objectName: "drawerRowHighlight"
            anchors.fill: parent
            visible: root.selected
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#263275BB" }
                GradientStop { position: 1; color: "#26004C52" }
            }
        }
        Ripple {
            anchors.fill: parent
            pressed: root.pressed
            anchor: root
            active: root.down || root.visualFocus
            color: Qt.rgba(0, 0, 0, 0.08)
        }
    }
    contentItem: Item {
        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            spacing: 16

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize.width: 48
                sourceSize.height: 48
                source: AppAssets.image(root.iconFile)
            }
            ZentrelText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                color: "#FF4A4A4A"
                font.pixelSize: 14
            }
        }
    }
}
