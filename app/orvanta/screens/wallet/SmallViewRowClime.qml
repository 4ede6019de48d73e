pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// A label-and-value line of the small order card: at most two lines, 10 px below it.
Item {
    id: root

    // The line as the order row gives it: styled text whose value is escaped.
    property string line

    objectName: "smallViewRowClime"
    implicitHeight: text.implicitHeight + 10

    ZentrelText {
        id: text
        objectName: "smallViewRowClimeText"
        width: root.width
        textFormat: Text.StyledText
        text: root.line
        font.pixelSize: 12
        horizontalAlignment: Edge.start
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
