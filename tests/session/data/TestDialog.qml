import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

Popup {
    objectName: "TestDialog"
    property var result
    anchors.centerIn: Overlay.overlay
    width: 320
    height: 160
    Label {
        anchors.centerIn: parent
        text: "پنجره"
    }
}
