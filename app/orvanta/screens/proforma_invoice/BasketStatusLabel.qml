pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.Main
import Orvanta.Screens.Wallet
import Orvanta.Screens.ProformaInvoice

// A basket line's status as a pill, 100 wide on large screens and 90 otherwise.
StatusLabel {
    required property statusPill pill
    required property InvoiceLayout layout

    objectName: "basketStatusLabel"
    minimumWidth: layout.statusLabelWidth
    text: pill.text
    textColor: pill.textColor
    backgroundColor: pill.backgroundColor
}
