pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Orvanta.Screens.Wallet

// One order: a white surface that opens the order's pro-forma invoice on a tap, with a short highlight;
// an order that opens nothing takes no tap.
T.AbstractButton {
    id: root

    required property orderRow card
    required property WalletLayout layout

    objectName: "paymentReportItem"
    enabled: card.opens
    hoverEnabled: false
    padding: 0
    // A repeater deletes its rows only some time after it goes: a row can outlive the page's sizes.
    implicitHeight: root.layout?.small ? small.implicitHeight : large.implicitHeight
    onClicked: WalletPageActions.openOrder(root.card)

    background: Rectangle {
        color: root.layout?.small ? "transparent" : "white"
    }

    PaymentReportLarge {
        id: large
        visible: !(root.layout?.small ?? true)
        width: root.width
        card: root.card
        layout: root.layout
    }
    PaymentReportSmall {
        id: small
        visible: root.layout?.small ?? false
        width: root.width
        card: root.card
        layout: root.layout
    }
    // The tap's feedback, over the row or the card.
    Rectangle {
        objectName: "paymentReportHighlight"
        anchors.fill: parent
        radius: root.layout?.small ? 8 : 0
        color: "#14000000"
        opacity: root.pressed ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
    }
}
