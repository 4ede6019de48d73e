pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// The small course card: the image across the card above the texts, as tall as its content, the badges
// over the card.
Item {
    id: root

    required property courseCard card

    objectName: "courseItem"
    implicitHeight: content.height + 2 * 12

    CardSurface {
        objectName: "courseCardSurface"
        anchors.fill: parent
        onClicked: MainShell.openCourse(root.card)
    }
    // Over the card, which takes the presses: nothing in here handles the pointer.
    Column {
        id: content
        objectName: "courseCardContent"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        spacing: 12
        opacity: root.card.contentOpacity

        ZentrelFadeInImage {
            objectName: "courseImage"
            width: parent.width
            height: width / 2.0056
            address: root.card.image
            fillMode: Image.Stretch
        }
        CourseItemTexts {
            width: parent.width
            card: root.card
            titleLines: 3
        }
        // Room for the disable badge under the texts.
        Item {
            width: 1
            height: root.card.showsDisableBadge ? 21 : 0
        }
    }
    InorderBadge {
        // The top corner at the start edge.
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 8
        visible: root.card.hasInOrder
        number: root.card.inOrderText
    }
    DisableBadgeInfo {
        // The bottom corner at the end edge.
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 12
        visible: root.card.showsDisableBadge
        card: root.card
    }
}
