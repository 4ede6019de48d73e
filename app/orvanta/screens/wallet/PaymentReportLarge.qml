pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Wallet

// An order row on large and medium screens: the tracking number, the description (two lines), the
// amount, the date and the status label, in the column titles' shares.
Item {
    id: root

    required property orderRow card
    required property WalletLayout layout
    // A repeater deletes its rows only some time after it goes: a row can outlive the page's sizes.
    readonly property real rowWidth: layout ? width - layout.headerLeftPadding - layout.headerRightPadding : 0

    objectName: "paymentReportLarge"
    implicitHeight: cells.height + 2 * 16

    Row {
        id: cells
        anchors.left: parent.left
        anchors.leftMargin: root.layout?.headerRightPadding ?? 0
        anchors.verticalCenter: parent.verticalCenter

        Cell {
            objectName: "orderId"
            width: root.layout?.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 0) ?? 0
            text: root.card.idText
        }
        Cell {
            objectName: "orderDescription"
            width: root.layout?.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 1) ?? 0
            text: root.card.description
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        Cell {
            objectName: "orderPrice"
            width: root.layout?.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 2) ?? 0
            text: root.card.priceText
        }
        Cell {
            objectName: "orderDate"
            width: root.layout?.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 3) ?? 0
            text: root.card.dateText
        }
        Item {
            width: root.layout?.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 4) ?? 0
            height: label.height
            anchors.verticalCenter: parent.verticalCenter

            WalletStatusLabel {
                id: label
                anchors.left: parent.left
                pill: root.card.status
                layout: root.layout
            }
        }
    }

    component Cell: ZentrelText {
        anchors.verticalCenter: parent.verticalCenter
        rightPadding: 8
        color: "#FF555555"
        font.pixelSize: 12
        horizontalAlignment: Edge.start
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
