pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// A card's faculty: its icon, then its name in the primary colour, at most two lines.
Row {
    id: root

    property string icon
    property string name

    spacing: 8

    ZentrelFadeInImage {
        objectName: "facultyIcon"
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        address: root.icon
        fillMode: Image.Stretch
    }
    ZentrelText {
        objectName: "facultyName"
        width: root.width - 24 - root.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        color: Kit.primary
        font.pixelSize: 12
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
