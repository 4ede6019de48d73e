pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// The deadline, or that the homework has been delivered; nothing without a deadline.
ZentrelText {
    id: root
    objectName: "ExpireDateText"

    required property practiceLook look

    visible: root.look.showExpireText
    text: root.look.expireText
    color: root.look.expireColor
    font.pixelSize: 14
    wrapMode: Text.Wrap
    maximumLineCount: 3
    elide: Text.ElideRight
    horizontalAlignment: Edge.start
}
