pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.PurchaseInvoice

// The page of "/purchase_invoice", which no control leads to: a white area with "به زودی" in its centre.
Rectangle {
    objectName: "PurchaseInvoiceScreen"
    color: "white"

    ZentrelText {
        objectName: "comingSoon"
        anchors.centerIn: parent
        text: PurchaseInvoiceTexts.comingSoon
        font.pixelSize: 16
    }
}
