pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Responsive.Tools
import Orvanta.Screens.Main
import Orvanta.Screens.ProformaInvoice

// The receipt on large and medium screens: the title, then the basket beside the payment summary, both
// from the top.
Flickable {
    id: root

    required property ProformaInvoiceSections sections
    required property InvoiceLayout layout
    readonly property screenContext screen: ResponsiveExtension.context
    readonly property list<real> widths: layout.columnWidths(column.width)

    objectName: "mediumLargeView"
    contentHeight: column.height
    clip: true
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.screen.getMainScreenPaddingSize(0)
        anchors.rightMargin: root.screen.getMainScreenPaddingSize(0)

        PageTitleSection {
            objectName: "invoicePageTitle"
            width: parent.width
            title: root.sections.pageTitle
        }
        Row {
            width: parent.width
            spacing: root.layout.columnSpacing

            Column {
                objectName: "basket"
                width: root.widths[0]
                spacing: 16

                Repeater {
                    model: root.sections.basket
                    delegate: BasketItem {
                        width: root.widths[0]
                        layout: root.layout
                    }
                }
            }
            PaymentInformation {
                width: root.widths[1]
                summary: root.sections.summary
            }
        }
        Item {
            width: parent.width
            height: 32
        }
    }
}
