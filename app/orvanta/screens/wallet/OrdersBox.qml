pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.Wallet

// The orders: in a white box with a faint shadow and the column titles on large and medium screens, as
// cards without a box on small ones; the rows, or the empty-orders block.
Item {
    id: root

    required property WalletSections sections
    required property WalletLayout layout

    objectName: "ordersBox"
    implicitHeight: column.implicitHeight

    // The shadow: 0x308B8B8B spread over 2 px around the box.
    Rectangle {
        visible: root.layout.ordersBoxed
        anchors.fill: parent
        anchors.margins: -2
        radius: 10
        color: "#188B8B8B"
    }
    Rectangle {
        visible: root.layout.ordersBoxed
        anchors.fill: parent
        anchors.margins: -1
        radius: 9
        color: "#308B8B8B"
    }
    Rectangle {
        id: box
        objectName: "ordersBoxSurface"
        anchors.fill: parent
        visible: root.layout.ordersBoxed
        radius: 8
        color: "white"
    }
    Column {
        id: column
        width: parent.width
        clip: root.layout.ordersBoxed

        PaymentReportHeader {
            visible: root.layout.showsOrdersHeader
            width: parent.width
            sections: root.sections
            layout: root.layout
        }
        BodyInfo {
            visible: root.sections.hasOrders
            width: parent.width
            sections: root.sections
            layout: root.layout
        }
        NoBody {
            visible: !root.sections.hasOrders
            width: parent.width
            text: root.sections.noOrdersText
            layout: root.layout
        }
    }
}
