pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// The title line of a page: the title at 22 px, at the start edge.
Item {
    id: root

    property string title

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    ZentrelText {
        id: label
        objectName: "pageTitle"
        width: root.width
        topPadding: 24
        bottomPadding: 16
        text: root.title
        font.pixelSize: 22
        horizontalAlignment: Edge.start
        elide: Text.ElideRight
    }
}
