pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// "The course's online classes", above the list of entries.
ZentrelText {
    objectName: "OnlineCourseListTitle"
    color: Kit.textColor
    font.pixelSize: 18
    font.weight: Font.Bold
    wrapMode: Text.Wrap
    horizontalAlignment: Edge.start
}
