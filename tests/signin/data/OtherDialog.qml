import QtQuick
import QtQuick.Controls.Material

// A dialog of some other screen, open beneath the captcha dialog.
Dialog {
    anchors.centerIn: parent
    width: 300
    height: 200
    title: "other"
}
