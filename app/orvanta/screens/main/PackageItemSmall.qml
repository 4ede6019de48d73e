pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// The small package card: the image across the card above the texts and the button at the bottom of
// the end edge, as tall as its content. Pressing the card itself does nothing.
Item {
    id: root

    required property packageCard card

    objectName: "packageItem"
    implicitHeight: content.height + 2 * 12

    CardSurface {
        objectName: "packageCardSurface"
        anchors.fill: parent
        color: "#FFECF8F9"
    }
    Column {
        id: content
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        spacing: 12

        ZentrelFadeInImage {
            objectName: "packageImage"
            width: parent.width
            height: width / 1.9
            address: root.card.image
            fillMode: Image.Stretch
        }
        PackageItemTexts {
            width: parent.width
            card: root.card
            titleLines: 3
            descriptionLines: 8
        }
        Item {
            width: parent.width
            height: button.height

            PackageOpenButton {
                id: button
                anchors.right: parent.right
                card: root.card
            }
        }
    }
}
