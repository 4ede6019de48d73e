pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Zentrel.Widgets

// One row of a player menu: the full width of the box, its content centred: a white check and a 12-pixel
// gap when selected, a 36-pixel gap otherwise, then the label. A press anywhere in it runs it.
T.AbstractButton {
    id: root

    required property string label
    required property bool selected
    property int labelPixelSize: 14

    padding: 0
    focusPolicy: Qt.NoFocus
    // The labels stand in the menu's order whatever the language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    background: Ripple {
        clip: true
        pressed: root.pressed
        anchor: root
        active: root.down
        color: Qt.rgba(1, 1, 1, 0.2)
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent

            Image {
                objectName: "SettingMenuRowCheck"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.selected
                width: 20
                height: 20
                sourceSize.width: 40
                sourceSize.height: 40
                source: AppAssets.image("player_check.png")
            }
            Item {
                width: root.selected ? 12 : 36
                height: 1
            }
            ZentrelText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                color: "white"
                font.pixelSize: root.labelPixelSize
                font.weight: Font.Normal
            }
        }
    }
}
