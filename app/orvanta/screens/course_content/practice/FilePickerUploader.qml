pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Orvanta.Cubits.SendPractice
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// The file to send, in a dashed frame (red after a send without a file): the upload picture and the
// prompt, or the picked file's name. A tap opens the file dialog.
T.AbstractButton {
    id: root
    objectName: "FilePickerUploader"

    required property practiceLook look
    required property SendPracticeCubit practice

    implicitHeight: 128
    padding: 0
    hoverEnabled: true
    onClicked: root.practice.pickFile()

    background: Shape {
        objectName: "FilePickerUploaderFrame"


        ShapePath {
            strokeColor: root.look.fileFrameColor
            strokeWidth: 1.5
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 3]
            fillColor: root.hovered ? "#08004C52" : "transparent"
            startX: 8
            startY: 1

            PathLine { x: root.width - 8; y: 1 }
            PathArc { x: root.width - 1; y: 8; radiusX: 7; radiusY: 7 }
            PathLine { x: root.width - 1; y: root.height - 8 }
            PathArc { x: root.width - 8; y: root.height - 1; radiusX: 7; radiusY: 7 }
            PathLine { x: 8; y: root.height - 1 }
            PathArc { x: 1; y: root.height - 8; radiusX: 7; radiusY: 7 }
            PathLine { x: 1; y: 8 }
            PathArc { x: 8; y: 1; radiusX: 7; radiusY: 7 }
        }
    }

    Column {
        anchors.centerIn: parent
        width: root.width - 32
        spacing: 8

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            sourceSize.width: 88
            sourceSize.height: 88
            fillMode: Image.PreserveAspectFit
            source: PracticeTexts.pickerPicture
        }
        ZentrelText {
            objectName: "FilePickerUploaderText"
            width: parent.width
            text: root.look.pickerText
            color: Kit.textColor
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
        }
    }
}
