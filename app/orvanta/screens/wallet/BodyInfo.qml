pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.Wallet

// The order rows in answer order, with a wallet divider between two rows; they scroll with the page.
Column {
    id: root

    required property WalletSections sections
    required property WalletLayout layout

    objectName: "bodyInfo"

    Repeater {
        model: root.sections.orders
        delegate: Column {
            id: entry

            required property orderRow card
            required property int index

            width: root.width

            WalletDivider {
                visible: entry.index > 0
                width: parent.width
                layout: root.layout
            }
            PaymentReportItem {
                width: parent.width
                card: entry.card
                layout: root.layout
            }
        }
    }
}
