pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// A rounded track with a fill in the primary colour that grows from the start edge (the right, in the
// application's right-to-left layout) towards the end.
Item {
    id: root

    // 0 ... 100.
    property real percent: 0

    implicitWidth: 100
    implicitHeight: 12

    Rectangle {
        objectName: "zentrelProgressTrack"
        anchors.fill: parent
        radius: 35
        color: Kit.progressTrack

        Rectangle {
            id: bar
            anchors.fill: parent
            anchors.margins: 2
            radius: 35
            color: Kit.progressBar

            Rectangle {
                objectName: "zentrelProgressFill"
                anchors.left: parent.left
                height: parent.height
                width: bar.width * Kit.progressFraction(root.percent)
                radius: 35
                color: Kit.primary

                Behavior on width {
                    NumberAnimation { duration: 500 }
                }
            }
        }
    }
}
