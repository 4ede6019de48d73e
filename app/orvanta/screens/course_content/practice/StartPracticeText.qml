pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// "Start the homework"; once it is delivered, a gap of the same height.
ZentrelText {
    id: root
    objectName: "StartPracticeText"

    required property practiceLook look

    text: root.look.startText
    height: implicitHeight > 0 ? implicitHeight : 24
    color: Kit.textColor
    font.pixelSize: 17
    font.weight: Font.DemiBold
    wrapMode: Text.Wrap
    horizontalAlignment: Edge.start
}
