pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// The large and medium course card: the image at the start, the texts beside it, the badges over the
// card.
Item {
    id: root

    required property courseCard card
    property real cardHeight: 250
    property real imageWidth: 359
    property real imageHeight: 179

    // Where the texts must end: above the disable badge when it shows, else at the bottom margin.
    readonly property real textsBottom: root.card.showsDisableBadge ? disableBadge.y - 8 : root.height - 16

    objectName: "courseItem"
    implicitHeight: cardHeight

    CardSurface {
        objectName: "courseCardSurface"
        anchors.fill: parent
        onClicked: MainShell.openCourse(root.card)
    }
    // Over the card, which takes the presses: nothing in here handles the pointer.
    Item {
        objectName: "courseCardContent"
        anchors.fill: parent
        opacity: root.card.contentOpacity

        ZentrelFadeInImage {
            id: image
            objectName: "courseImage"
            anchors.verticalCenter: parent.verticalCenter
            // Anchors follow the mirroring: the start edge.
            anchors.left: parent.left
            anchors.leftMargin: 16
            width: root.imageWidth
            height: root.imageHeight
            address: root.card.image
            fillMode: Image.Stretch
        }
        CourseItemTexts {
            // Level with the image, or higher as far as the top margin where that keeps the texts' end
            // clear of the disable badge below them.
            y: Math.max(16, Math.min(image.y, root.textsBottom - height))
            anchors.left: image.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 16
            card: root.card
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
        id: disableBadge
        // The bottom corner at the end edge.
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 12
        visible: root.card.showsDisableBadge
        card: root.card
    }
}
