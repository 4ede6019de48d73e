import QtQuick
import QtQuick.Controls.Material

// Two Persian controls in the client's first window size.
ApplicationWindow {
    x: 10
    y: 10
    width: 1264
    height: 681
    visible: true
    title: "floor"

    Material.theme: Material.Light
    Material.primary: "#004C52"
    Material.accent: "#004C52"

    Column {
        anchors.centerIn: parent
        spacing: 24

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "به سامانه آموزشی خوش آمدید"
            font.pixelSize: 18
            color: "#004C52"
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ورود به حساب"
            highlighted: true
        }
    }
}
