pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// The mark that the homework must be sent again.
Item {
    id: root
    objectName: "PracticeNeededAgain"

    implicitHeight: mark.height

    Rectangle {
        id: mark
        anchors.left: parent.left
        width: Math.min(root.width, label.implicitWidth + 24)
        height: label.implicitHeight + 16
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: PracticeTexts.accentRed

        ZentrelText {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, mark.width - 24)
            text: PracticeTexts.neededAgainText
            color: PracticeTexts.accentRed
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
