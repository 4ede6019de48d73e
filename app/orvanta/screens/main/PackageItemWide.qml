pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// The large and medium package card: the image at the start, the texts beside it and the button at the
// bottom of the end edge. Pressing the card itself does nothing.
Item {
    id: root

    required property packageCard card
    property real cardHeight: 290
    property real imageWidth: 359
    property real imageHeight: 179
    property int titleLines: 2
    property int descriptionLines: 4

    objectName: "packageItem"
    implicitHeight: cardHeight

    CardSurface {
        objectName: "packageCardSurface"
        anchors.fill: parent
        color: "#FFECF8F9"
    }
    ZentrelFadeInImage {
        id: image
        objectName: "packageImage"
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 16
        width: root.imageWidth
        height: root.imageHeight
        address: root.card.image
        fillMode: Image.Stretch
    }
    PackageItemTexts {
        id: texts
        anchors.top: image.top
        anchors.left: image.right
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 16
        card: root.card
        titleLines: root.titleLines
        descriptionLines: root.descriptionLines
        // Above the button, which stands under the texts' end.
        availableHeight: openButton.y - 4 - texts.y
    }
    PackageOpenButton {
        id: openButton
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 16
        card: root.card
    }
}
