pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Wallet
import Orvanta.Screens.ProformaInvoice

// One line of the basket: a white card with the product's picture (first in the row on large and medium
// screens, above the texts on small ones), its title, tracking number, date and status.
WalletCard {
    id: root

    required property basketLine card
    required property InvoiceLayout layout

    objectName: "basketItem"
    implicitHeight: layout.basketItemHeight
    clip: true

    BasketImage {
        id: image
        anchors.left: parent.left
        anchors.top: parent.top
        width: root.layout.small ? parent.width : root.layout.imageWidth
        height: root.layout.imageHeight
        address: root.card.image
    }
    Column {
        id: texts
        anchors.left: root.layout.small ? parent.left : image.right
        anchors.right: parent.right
        anchors.top: root.layout.small ? image.bottom : parent.top
        anchors.margins: 12
        spacing: 6

        ZentrelText {
            objectName: "basketTitle"
            width: parent.width
            text: root.card.title
            color: "#FF4A4A4A"
            font.pixelSize: 14
            font.weight: Font.Medium
            horizontalAlignment: Edge.start
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        ZentrelText {
            objectName: "basketTracking"
            width: parent.width
            text: root.card.trackingText
            color: "#FF555555"
            font.pixelSize: 12
            horizontalAlignment: Edge.start
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Item {
            width: parent.width
            height: Math.max(date.implicitHeight, status.height)

            ZentrelText {
                id: date
                objectName: "basketDate"
                anchors.left: parent.left
                anchors.right: status.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.card.dateText
                color: "#FF555555"
                font.pixelSize: 12
                horizontalAlignment: Edge.start
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            BasketStatusLabel {
                id: status
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                pill: root.card.status
                layout: root.layout
            }
        }
    }
}
