pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Wallet
import Orvanta.Screens.ProformaInvoice

// The payment summary: the total price, the discount, the wallet balance and, under a line, the amount
// payable; each label at the start and its amount at the end.
WalletCard {
    id: root

    required property paymentSummary summary

    objectName: "paymentInformation"
    implicitHeight: rows.implicitHeight + 2 * 16

    Column {
        id: rows
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 16

        ZentrelText {
            objectName: "paymentInformationTitle"
            width: parent.width
            text: root.summary.title
            color: Kit.primary
            font.pixelSize: 16
            font.weight: Font.Medium
            horizontalAlignment: Edge.start
        }
        AmountRow {
            objectName: "priceRow"
            label: root.summary.priceLabel
            amount: root.summary.priceText
        }
        AmountRow {
            objectName: "giftRow"
            label: root.summary.giftLabel
            amount: root.summary.giftText
            amountColor: "#FFF8384E"
        }
        AmountRow {
            objectName: "walletRow"
            label: root.summary.walletLabel
            amount: root.summary.walletText
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#FFE6E6E6"
        }
        AmountRow {
            objectName: "payableRow"
            label: root.summary.payableLabel
            amount: root.summary.payableText
            labelColor: Kit.primary
            amountColor: Kit.primary
        }
    }

    component AmountRow: Item {
        id: row

        property string label
        property string amount
        property color labelColor: Kit.textColor
        property color amountColor: Kit.textColor

        width: rows.width
        implicitHeight: Math.max(labelText.implicitHeight, amountText.implicitHeight)

        ZentrelText {
            id: labelText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            color: row.labelColor
            font.pixelSize: 14
        }
        ZentrelText {
            id: amountText
            objectName: row.objectName + "Amount"
            anchors.right: parent.right
            anchors.left: labelText.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: row.amount
            color: row.amountColor
            font.pixelSize: 14
            horizontalAlignment: Edge.end
            // Cut at its end: a long amount keeps its sign and its first digits.
            elide: Text.ElideRight
        }
    }
}
