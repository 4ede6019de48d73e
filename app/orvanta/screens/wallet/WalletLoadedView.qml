pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Responsive.Tools
import Orvanta.Cubits.Wallet
import Orvanta.Screens.Main
import Orvanta.Screens.Wallet

// The wallet's answers in one scrolling list with the main page margin: the title, the balance and last
// invoice cards, the orders' title with the transactions button, the orders, and room below them.
Item {
    id: root

    required property WalletCubit cubit
    readonly property screenContext screen: ResponsiveExtension.context

    WalletSections {
        id: sections
        state: root.cubit.state
    }
    WalletLayout {
        id: layout
        windowWidth: root.screen.width
    }

    Flickable {
        objectName: "walletList"
        anchors.fill: parent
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
                objectName: "walletPageTitle"
                width: parent.width
                title: sections.pageTitle
            }
            HeaderWallet {
                width: parent.width
                cubit: root.cubit
                sections: sections
                layout: layout
            }
            Item {
                objectName: "ordersTitleRow"
                width: parent.width
                height: Math.max(ordersTitle.implicitHeight, transactions.implicitHeight)

                PageTitleSection {
                    id: ordersTitle
                    objectName: "ordersTitle"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - transactions.width
                    title: sections.ordersTitle
                }
                MoreDetailsTextButton {
                    id: transactions
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    cubit: root.cubit
                    text: sections.transactionsButtonText
                }
            }
            OrdersBox {
                width: parent.width
                sections: sections
                layout: layout
            }
            Item {
                width: parent.width
                height: 100
            }
        }
    }
}
