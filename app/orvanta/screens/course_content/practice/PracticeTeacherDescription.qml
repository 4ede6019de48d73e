pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// The teacher's comment on the homework.
Column {
    id: root
    objectName: "PracticeTeacherDescription"

    required property practiceLook look

    spacing: 8

    ZentrelText {
        width: root.width
        text: PracticeTexts.teacherDescriptionLabel
        color: Kit.textColor
        font.pixelSize: 16
        font.weight: Font.DemiBold
        horizontalAlignment: Edge.start
    }
    ZentrelText {
        objectName: "PracticeTeacherDescriptionText"
        width: root.width
        text: root.look.teacherDescription
        color: Kit.textColor
        font.pixelSize: 15
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignJustify
    }
}
