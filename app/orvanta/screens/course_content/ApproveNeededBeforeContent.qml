pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// Why a course being updated is closed and until when, as its dialog and the course's cover both say it.
ColumnLayout {
    id: root

    // Names the pieces: <prefix>Greeting, <prefix>Updating, <prefix>AvailableSoon, <prefix>Thanks.
    property string namePrefix: "ApproveNeededBefore"

    spacing: 12

    ZentrelText {
        objectName: root.namePrefix + "Greeting"
        Layout.fillWidth: true
        text: CourseContentTexts.approveGreeting
        font.pixelSize: 16
        font.weight: Font.Medium
        color: Kit.textColor
        maximumLineCount: 1
        elide: Text.ElideRight
        horizontalAlignment: Edge.start
    }
    Text {
        objectName: root.namePrefix + "Updating"
        Layout.fillWidth: true
        // Our own words with a part in red and bold; no outside text goes into it.
        text: CourseContentTexts.approveUpdating
        textFormat: Text.StyledText
        font.family: "iransans"
        font.pixelSize: 14
        color: Kit.textColor
        wrapMode: Text.Wrap
        horizontalAlignment: Edge.start
    }
    ZentrelText {
        objectName: root.namePrefix + "AvailableSoon"
        Layout.fillWidth: true
        text: CourseContentTexts.approveAvailableSoon
        font.pixelSize: 14
        color: Kit.textColor
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Edge.start
    }
    ZentrelText {
        objectName: root.namePrefix + "Thanks"
        Layout.fillWidth: true
        text: CourseContentTexts.approveThanks
        font.pixelSize: 14
        color: Kit.textColor
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Edge.start
    }
}
