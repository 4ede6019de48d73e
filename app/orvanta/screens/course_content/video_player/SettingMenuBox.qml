pragma ComponentBehavior: Bound
import QtQuick

// The box of the speed and quality menus: centred in the video, 180 pixels wide, between 60 and 220
// pixels high, 80 % black, 32 pixels clear of the edges and 16 inside. Its rows share its height equally.
// Presses inside the box stay in it; presses around it reach the layers below.
Item {
    id: root

    // The rows, top to bottom.
    default property alias rows: column.data
    // How many rows show; each gets an equal part of the height.
    property int rowCount: 1
    readonly property real rowHeight: column.height / Math.max(1, root.rowCount)

    Rectangle {
        id: box
        objectName: "SettingMenuBox"
        anchors.centerIn: parent
        width: 180
        height: Math.max(60, Math.min(220, root.height - 2 * 32))
        radius: 8
        color: "#CC000000"

        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 16
        }
    }
}
