pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// A teacher's picture in a small rounded frame; a missing or failing address shows the kit's fallback.
Rectangle {
    id: root
    objectName: "TeacherImageView"

    property string address

    width: 56
    height: 56
    radius: 8
    color: Kit.placeholder
    border.width: 1
    border.color: "#E6E6E6"
    clip: true

    ZentrelFadeInImage {
        anchors.fill: parent
        anchors.margins: 1
        address: root.address
        fillMode: Image.PreserveAspectCrop
    }
}
