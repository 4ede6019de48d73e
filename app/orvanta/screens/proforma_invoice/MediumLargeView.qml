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
        // The basket at the start and the summary at the end, both from the top; not a Row, which would
        // skip an empty basket's column and move the summary to the start.
        Item {
            width: parent.width
            height: Math.max(basket.height, summary.height)

            Column {
                id: basket
                objectName: "basket"
                anchors.left: parent.left
                width: root.layout.basketWidth(column.width, root.layout.windowWidth)
                spacing: 16

                Repeater {
                    model: root.sections.basket
                    delegate: BasketItem {
                        width: root.layout.basketWidth(column.width, root.layout.windowWidth)
                        layout: root.layout
                    }
                }
            }
            PaymentInformation {
                id: summary
                anchors.right: parent.right
                width: root.layout.summaryWidth(column.width, root.layout.windowWidth)
                summary: root.sections.summary
            }
        }
        Item {
            width: parent.width
            height: 32
        }
    }
}
