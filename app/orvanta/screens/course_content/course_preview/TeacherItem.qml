pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// One teacher: the picture (the kit's fallback when it has none) and the name, wrapping to three lines.
Row {
    id: root
    objectName: "TeacherItem"

    required property string fullName
    required property string image

    spacing: 12

    TeacherImageView {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        address: root.image
    }
    ZentrelText {
        objectName: "TeacherName"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - picture.width - root.spacing
        text: root.fullName
        color: Kit.textColor
        font.pixelSize: 15
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Edge.start
    }
}
