pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Orvanta.Screens.CourseContent.FileViews
import Zentrel.Widgets

// The "download file" link: the download icon and the text in the primary colour.
T.AbstractButton {
    id: root

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 36
    padding: 0
    hoverEnabled: true

    background: Rectangle {
        radius: 4
        color: Qt.rgba(Kit.primary.r, Kit.primary.g, Kit.primary.b, root.down ? 0.12 : root.hovered ? 0.06 : 0)
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize.width: 40
            sourceSize.height: 40
            source: FileViewTexts.downloadIconPicture
        }
        ZentrelText {
            anchors.verticalCenter: parent.verticalCenter
            text: FileViewTexts.downloadText
            color: Kit.primary
            font.pixelSize: 15
        }
    }
}
