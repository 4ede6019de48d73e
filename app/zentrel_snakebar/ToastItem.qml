pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Zentrel.Snakebar

// One toast with the room around it: white, radius 12, the kind's icon and accent, the message in 87 %
// black and, when asked, a bar that runs down over the toast's life.
Item {
    id: slot

    required property int toastId
    required property string message
    required property bool flat
    required property color accentColor
    required property int life
    required property bool progressBar
    required property real textPixelSize
    required property url icon
    required property bool alignRight
    required property real leftMargin
    required property real topMargin
    required property real rightMargin
    required property real bottomMargin
    property real available: 0

    width: toast.width + leftMargin + rightMargin
    height: toast.height + topMargin + bottomMargin

    Rectangle {
        id: toast
        objectName: "toast"
        property alias text: messageText.text

        x: slot.leftMargin
        y: slot.topMargin
        width: ToastCenter.toastWidth(slot.available - slot.leftMargin - slot.rightMargin)
        height: Math.max(56, content.implicitHeight + 24)
        radius: 12
        color: "white"
        border.width: 1
        border.color: slot.flat ? slot.accentColor : "#1F000000"
        clip: true

        Row {
            id: content
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 16
            spacing: 12

            Image {
                objectName: "toastIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize.width: 48
                sourceSize.height: 48
                source: slot.icon
            }
            Text {
                id: messageText
                objectName: "toastMessage"
                anchors.verticalCenter: parent.verticalCenter
                width: toast.width - 16 - 24 - 12 - 16
                text: slot.message
                textFormat: Text.PlainText
                color: "#DD000000"
                font.family: "iransans"
                font.pixelSize: slot.textPixelSize
                font.weight: Font.Normal
                horizontalAlignment: Edge.start
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideLeft
            }
        }

        // The start edge carries the accent.
        Rectangle {
            visible: !slot.flat
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 4
            height: parent.height - 2 * toast.radius
            radius: 2
            color: slot.accentColor
        }

        // The life that is left, running down towards the start edge.
        Rectangle {
            visible: slot.progressBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: toast.radius
            anchors.rightMargin: toast.radius
            anchors.bottomMargin: 4
            height: 3
            radius: 1.5
            color: Qt.rgba(slot.accentColor.r, slot.accentColor.g, slot.accentColor.b, 0.15)

            Rectangle {
                objectName: "toastProgress"
                anchors.left: parent.left
                height: parent.height
                radius: 1.5
                color: slot.accentColor

                NumberAnimation on width {
                    from: toast.width - 2 * toast.radius
                    to: 0
                    duration: slot.life
                }
            }
        }
    }
}
