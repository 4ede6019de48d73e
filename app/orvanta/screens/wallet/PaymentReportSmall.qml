pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.Wallet

// An order on small screens: a white card of four label-and-value lines, the status label at its
// bottom end.
WalletCard {
    id: root

    required property orderRow card
    required property WalletLayout layout

    objectName: "paymentReportSmall"
    implicitHeight: lines.implicitHeight + 2 * 16 + label.height

    Column {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16

        Repeater {
            model: root.card.smallLines
            delegate: SmallViewRowClime {
                required property string modelData

                width: lines.width
                line: modelData
            }
        }
    }
    WalletStatusLabel {
        id: label
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        pill: root.card.status
        layout: root.layout
    }
}
