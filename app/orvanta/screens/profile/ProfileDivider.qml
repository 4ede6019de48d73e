pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zentrel.Widgets
import Orvanta.Screens.Profile

// A section title in the primary colour at the start, and a light grey line filling the rest.
RowLayout {
    id: root

    required property string title

    spacing: 12

    ZentrelText {
        objectName: "ProfileDividerTitle"
        text: root.title
        color: Kit.primary
        font.pixelSize: 16
        font.weight: Font.Medium
        horizontalAlignment: Edge.start
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: 1
        color: ProfilePresentation.dividerLineColor
    }
}
