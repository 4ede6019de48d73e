pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Wallet

// The orders' column titles (large and medium screens): tracking number, description, amount in
// toman, date and status, in the rows' flex shares.
Item {
    id: root

    required property WalletSections sections
    required property WalletLayout layout
    readonly property real rowWidth: width - layout.headerLeftPadding - layout.headerRightPadding

    objectName: "paymentReportHeader"
    implicitHeight: titles.height + layout.headerTopPadding + layout.headerBottomPadding

    Row {
        id: titles
        anchors.left: parent.left
        anchors.leftMargin: root.layout.headerRightPadding
        anchors.top: parent.top
        anchors.topMargin: root.layout.headerTopPadding

        HeaderTitle {
            width: root.layout.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 0)
            text: root.sections.trackingNumberTitle
        }
        HeaderTitle {
            width: root.layout.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 1)
            text: root.sections.descriptionTitle
        }
        Row {
            width: root.layout.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 2)

            HeaderTitle {
                id: amountTitle
                text: root.sections.amountTitle
                font.pixelSize: root.layout.amountTitleSize
            }
            HeaderTitle {
                anchors.baseline: amountTitle.baseline
                text: root.sections.tomanTitle
                font.pixelSize: root.layout.tomanTitleSize
                font.weight: Font.Normal
            }
        }
        HeaderTitle {
            width: root.layout.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 3)
            text: root.sections.dateTitle
        }
        HeaderTitle {
            width: root.layout.orderColumnWidth(root.rowWidth, root.layout.windowWidth, 4)
            text: root.sections.statusTitle
        }
    }

    component HeaderTitle: ZentrelText {
        color: "#FF555555"
        font.pixelSize: 14
        font.weight: Font.Medium
        horizontalAlignment: Edge.start
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
