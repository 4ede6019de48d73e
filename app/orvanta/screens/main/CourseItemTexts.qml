pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// A course card's texts: the faculty, the title, the teachers and the progress, top to bottom.
Column {
    id: root

    required property courseCard card
    property int titleLines: 2

    spacing: 10

    FacultyRow {
        width: root.width
        icon: root.card.facultyIcon
        name: root.card.facultyName
    }
    ZentrelText {
        objectName: "courseTitle"
        width: root.width
        text: root.card.title
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: "#FF4E4E56"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignJustify
        maximumLineCount: root.titleLines
        elide: Text.ElideRight
        // Qt lays a justified right-to-left line out anew only when its text gets narrower than it was;
        // grown wider, it would stay where it was, short of the start edge.
        onWidthChanged: forceLayout()
    }
    Row {
        objectName: "teacherRow"
        width: root.width
        spacing: 6

        Image {
            objectName: "teacherIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.card.showsTeacherIcon
            width: 18
            height: 18
            sourceSize.width: 36
            sourceSize.height: 36
            source: AppAssets.image("course_item_profile.png")
        }
        ZentrelText {
            objectName: "teacherNames"
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - (root.card.showsTeacherIcon ? 18 + parent.spacing : 0)
            text: root.card.teacherNames
            color: "#FF858585"
            font.pixelSize: 13
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    Row {
        objectName: "progressRow"
        visible: root.card.showsProgress
        width: root.width
        spacing: 12

        ProgressBar {
            objectName: "progressBar"
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - progressText.width - parent.spacing
            percent: root.card.progressPercent
        }
        ZentrelText {
            id: progressText
            objectName: "progressText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.card.progressText
            color: "#FF4A4A4A"
            font.pixelSize: 12
        }
    }
}
