pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Wallet

// The credit balances: the title, the amounts beside their names, and the note on what a unit is worth;
// the free height goes to the spaces and the amounts by the layout's shares.
WalletCard {
    id: root

    required property WalletSections sections
    required property WalletLayout layout
    readonly property real padding: 12
    readonly property real freeHeight: height - 2 * padding - title.height - note.height

    objectName: "balanceCard"
    implicitHeight: layout.balanceCardHeight

    Column {
        anchors.fill: parent
        anchors.margins: root.padding

        ZentrelText {
            id: title
            objectName: "balanceTitle"
            width: parent.width
            text: root.sections.balanceTitle
            color: "#FF4A494A"
            font.pixelSize: 16
            font.weight: Font.Medium
            horizontalAlignment: Edge.start
            elide: Text.ElideRight
        }
        Item {
            width: parent.width
            height: root.layout.balanceCardShare(root.freeHeight, 0)
        }
        Row {
            id: lines
            objectName: "balanceLines"
            width: parent.width
            height: root.layout.balanceCardShare(root.freeHeight, 1)
            spacing: 22

            // The amounts take what the names leave; a longer one is cut at its end, keeping its sign.
            BalanceColumn {
                height: parent.height
                model: root.sections.balances
                amounts: true
                maximumLineWidth: Math.max(0, lines.width - names.width - lines.spacing)
            }
            BalanceColumn {
                id: names
                height: parent.height
                model: root.sections.balances
                amounts: false
            }
        }
        Item {
            width: parent.width
            height: root.layout.balanceCardShare(root.freeHeight, 2)
        }
        ZentrelText {
            id: note
            objectName: "balanceNote"
            width: parent.width
            text: root.sections.balanceNote
            color: "#FF4A494A"
            font.pixelSize: 12
            horizontalAlignment: Edge.start
            elide: Text.ElideRight
        }
    }
}
