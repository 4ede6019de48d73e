pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// A course's position on its package: a white circle with a border in the primary colour holding the
// number in the primary colour.
Rectangle {
    id: root

    property string number

    objectName: "inorderBadge"
    width: 32
    height: 32
    radius: 16
    color: "white"
    border.width: 1.5
    border.color: Kit.primary

    ZentrelText {
        objectName: "inorderBadgeNumber"
        anchors.centerIn: parent
        text: root.number
        color: Kit.primary
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
}
