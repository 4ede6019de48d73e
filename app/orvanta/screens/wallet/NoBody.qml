pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Wallet

// The orders without an order: a wallet divider, then the empty text across the full width.
Column {
    id: root

    property alias text: label.text
    required property WalletLayout layout

    objectName: "noBody"

    WalletDivider {
        width: root.width
        layout: root.layout
    }
    ZentrelText {
        id: label
        objectName: "noBodyText"
        width: root.width
        topPadding: 24
        bottomPadding: 24
        color: "#FF555555"
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
    }
}
