pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zentrel.Widgets
import Orvanta.Screens.Main

// One tab of the band's tab bar: its icon tinted white and its title in white, as wide as they are; the
// selected tab has a white line along its bottom. No sound or vibration on a tap.
T.AbstractButton {
    id: root

    required property int index
    required property string title
    required property string iconFile
    property bool selected: false

    objectName: "tabItem" + index
    hoverEnabled: true
    leftPadding: 16
    rightPadding: 16
    implicitWidth: leftPadding + rightPadding + implicitContentWidth

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(1, 1, 1, root.pressed ? 0.16 : root.hovered ? 0.08 : 0)
        }
        Rectangle {
            objectName: "tabIndicator"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            visible: root.selected
            color: "white"
        }
    }
    // As wide as the icon and the title: the tab takes its natural width.
    contentItem: Row {
        spacing: 8

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            sourceSize.width: 44
            sourceSize.height: 44
            source: AppAssets.tinted(root.iconFile, "white")
        }
        ZentrelText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: "white"
            font.pixelSize: 14
        }
    }
}
