pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// A package card's texts: the faculty, the title in the primary colour and the description.
Column {
    id: root

    required property packageCard card
    property int titleLines: 2
    property int descriptionLines: 4
    // The height the texts may take; the description ends within it a line early rather than run under
    // what follows. Unbounded below 0.
    property real availableHeight: -1

    spacing: 10

    FacultyRow {
        width: root.width
        icon: root.card.facultyIcon
        name: root.card.facultyName
    }
    ZentrelText {
        objectName: "packageTitle"
        width: root.width
        text: root.card.title
        color: Kit.primary
        font.pixelSize: 16
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignJustify
        maximumLineCount: root.titleLines
        elide: Text.ElideRight
        // Qt lays a justified right-to-left line out anew only when its text gets narrower than it was;
        // grown wider, it would stay where it was, short of the start edge.
        onWidthChanged: forceLayout()
    }
    ZentrelText {
        objectName: "packageDescription"
        width: root.width
        text: root.card.description
        color: "#FF4A4A4A"
        font.pixelSize: 13
        lineHeight: 1.3
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignJustify
        maximumLineCount: root.descriptionLines
        // With a height, the last line that fits in it ends with the ellipsis.
        height: root.availableHeight < 0 ? implicitHeight : Math.max(0, root.availableHeight - y)
        elide: Text.ElideRight
    }
}
