pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zentrel.Widgets
import Orvanta.Cubits.Wallet
import Orvanta.Screens.Wallet

// The last pro-forma invoice: the title, then the empty text or the description, the amount, the
// deadline and the pay button. As high as the balance card on large and medium screens, as high as its
// content on small ones.
WalletCard {
    id: root

    required property WalletCubit cubit
    required property WalletSections sections
    required property WalletLayout layout
    readonly property real padding: 12

    objectName: "lastProformaInvoiceCard"
    implicitHeight: layout.invoiceCardFixedHeight ? layout.invoiceCardHeight
                                                  : content.implicitHeight + 2 * padding

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 8

        ZentrelText {
            objectName: "lastInvoiceTitle"
            text: root.sections.invoiceTitle
            color: "#FF4A494A"
            font.pixelSize: 16
            font.weight: Font.Medium
            horizontalAlignment: Edge.start
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        EmptyBody {
            visible: root.sections.lastInvoice.empty
            text: root.sections.emptyInvoiceText
            Layout.fillWidth: true
        }
        Item {
            visible: root.sections.lastInvoice.empty
            Layout.fillHeight: true
        }
        ZentrelText {
            objectName: "lastInvoiceDescription"
            visible: !root.sections.lastInvoice.empty
            text: root.sections.lastInvoice.description
            color: "#FF4A494A"
            font.pixelSize: 14
            horizontalAlignment: Edge.start
            maximumLineCount: 1
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        // Large and medium: the amount above the deadline, the pay button at the bottom beside them.
        RowLayout {
            visible: !root.sections.lastInvoice.empty && !root.layout.small
            spacing: 12
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                InvoiceAmount {
                    card: root.sections.lastInvoice
                    Layout.fillWidth: true
                }
                Item {
                    Layout.fillHeight: true
                    Layout.maximumHeight: 20
                }
                InvoiceDeadline {
                    card: root.sections.lastInvoice
                    Layout.fillWidth: true
                }
                Item {
                    Layout.fillHeight: true
                }
            }
            PaymentButton {
                cubit: root.cubit
                text: root.sections.payButtonText
                actionAvailable: root.sections.lastInvoice.payable
                Layout.alignment: Qt.AlignBottom | Edge.end
            }
        }
        // Small: the amount and the deadline on one row, the pay button below them at the end. An amount
        // longer than the row leaves is cut; the deadline keeps its width.
        RowLayout {
            visible: !root.sections.lastInvoice.empty && root.layout.small
            spacing: 20
            Layout.fillWidth: true

            InvoiceAmount {
                card: root.sections.lastInvoice
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
            }
            InvoiceDeadline {
                card: root.sections.lastInvoice
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
            }
        }
        PaymentButton {
            visible: !root.sections.lastInvoice.empty && root.layout.small
            cubit: root.cubit
            text: root.sections.payButtonText
            actionAvailable: root.sections.lastInvoice.payable
            Layout.topMargin: 8
            Layout.alignment: Edge.end
        }
    }
}
