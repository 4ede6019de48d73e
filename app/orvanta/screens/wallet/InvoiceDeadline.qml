pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Wallet

// "مهلت پرداخت …" of the last pro-forma invoice.
ZentrelText {
    required property lastInvoiceCard card

    objectName: "lastInvoiceDeadline"
    text: card.deadlineText
    color: "#FFF46A6A"
    font.pixelSize: 14
    horizontalAlignment: Edge.start
    maximumLineCount: 1
    elide: Text.ElideRight
}
