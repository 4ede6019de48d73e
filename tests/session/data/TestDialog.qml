import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

Popup {
    property var result
    anchors.centerIn: Overlay.overlay
    width: 320
    height: 160
    Label {
        anchors.centerIn: parent
        text: "پنجره"
    }
}
