pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// A double-tap seek indicator over a third of the video: the fast-rewind or fast-forward icon and the
// amount below it, over a grey shade that fades toward the centre of the video. Every press on it adds
// a step; it fades out over 200 ms while it hides.
Item {
    id: root

    required property bool forward
    required property string amountText
    required property bool hiding

    signal stepPressed

    opacity: root.hiding ? 0 : 1

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: root.forward ? "#00808080" : "#66808080"
            }
            GradientStop {
                position: 1
                color: root.forward ? "#66808080" : "#00808080"
            }
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: 4

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            sourceSize.width: 80
            sourceSize.height: 80
            source: AppAssets.image(root.forward ? "player_fast_forward.png" : "player_fast_rewind.png")
        }
        ZentrelText {
            objectName: root.objectName + "Amount"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.amountText
            color: "white"
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: root.stepPressed()
    }
}
