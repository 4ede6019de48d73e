pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Responsive.Tools
import Orvanta.Screens.ProformaInvoice

// The receipt on small screens: the basket's lines, then the payment summary as the last row; no title.
Flickable {
    id: root

    required property ProformaInvoiceSections sections
    required property InvoiceLayout layout
    readonly property screenContext screen: ResponsiveExtension.context

    objectName: "smallView"
    contentHeight: column.height
    clip: true
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.screen.getMainScreenPaddingSize(0)
        anchors.rightMargin: root.screen.getMainScreenPaddingSize(0)
        topPadding: 16
        bottomPadding: 32
        spacing: 16

        Repeater {
            model: root.sections.basket
            delegate: BasketItem {
                width: column.width
                layout: root.layout
            }
        }
        PaymentInformation {
            width: column.width
            summary: root.sections.summary
        }
    }
}
