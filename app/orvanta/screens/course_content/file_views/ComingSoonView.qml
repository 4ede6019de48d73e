pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.FileViews
import Zentrel.Widgets

// An item that is not ready yet: a warning and "coming soon", centred.
Item {
    id: root
    objectName: "ComingSoonView"

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 32)
        spacing: 12

        Image {
            id: warning
            objectName: "ComingSoonPicture"
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            sourceSize.width: 56
            sourceSize.height: 56
            fillMode: Image.PreserveAspectFit
            source: FileViewTexts.comingSoonPicture
        }
        ZentrelText {
            objectName: "ComingSoonText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 32 - warning.width - parent.spacing)
            text: FileViewTexts.comingSoonText
            color: Kit.textColor
            font.pixelSize: 16
            wrapMode: Text.Wrap
            horizontalAlignment: Edge.start
        }
    }
}
