pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Wallet

// "مبلغ … تومان" of the last pro-forma invoice.
ZentrelText {
    required property lastInvoiceCard card

    objectName: "lastInvoiceAmount"
    text: card.amountText
    color: "#FF34C38F"
    font.pixelSize: 14
    horizontalAlignment: Edge.start
    maximumLineCount: 1
    elide: Text.ElideRight
}
