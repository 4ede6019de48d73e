pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Zentrel.Widgets
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The national-card image: a dashed frame showing the image on record, or the upload picture with the
// picked file's name; a click (or Enter or Space once focused) picks a file. Its message shows below, and
// the frame turns to the error colour with it.
Column {
    id: root

    required property ProfileCubit cubit
    readonly property profileState current: root.cubit.state

    objectName: "NationalCardImagePickerUploader"
    spacing: 0

    Item {
        id: frame
        objectName: "NationalCardImageFrame"
        width: root.width
        height: ProfilePresentation.imageFrameHeight(root.ResponsiveExtension.context.width)
        activeFocusOnTab: true
        readonly property color borderColor: ProfilePresentation.imageFrameColor(root.current.nationalCardImageHasError)

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                root.cubit.pickFile();
                event.accepted = true;
            }
        }

        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: frame.activeFocus ? Kit.primary : frame.borderColor
                strokeWidth: 1.5
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 3]
                fillColor: "white"
                startX: 1
                startY: 1
                PathLine { x: frame.width - 1; y: 1 }
                PathLine { x: frame.width - 1; y: frame.height - 1 }
                PathLine { x: 1; y: frame.height - 1 }
                PathLine { x: 1; y: 1 }
            }
        }

        ZentrelFadeInImage {
            objectName: "NationalCardImageOnRecord"
            anchors.fill: parent
            anchors.margins: 8
            visible: root.current.showsNationalCardImageOnRecord
            address: root.current.nationalCardImageUrl
            fillMode: Image.PreserveAspectFit
        }

        Column {
            anchors.centerIn: parent
            visible: !root.current.showsNationalCardImageOnRecord
            spacing: 8

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                source: ProfilePresentation.pickerIcon
                sourceSize.width: 56
                sourceSize.height: 56
                fillMode: Image.PreserveAspectFit
            }
            ZentrelText {
                objectName: "NationalCardImageCaption"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, frame.width - 32)
                text: root.current.nationalCardImageCaption
                color: Kit.textColor
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.cubit.pickFile()
        }
    }

    ZentrelText {
        objectName: "NationalCardImageMessage"
        width: root.width
        height: 22
        text: root.current.nationalCardImageFailureMessage
        color: Kit.errorBorder
        font.pixelSize: 12
        horizontalAlignment: Edge.start
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
