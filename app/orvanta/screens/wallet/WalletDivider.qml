pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.Wallet

// Between two orders: a thin light grey line on large and medium screens, an empty space on small ones.
Item {
    id: root

    required property WalletLayout layout

    objectName: "walletDivider"
    // A repeater deletes its rows only some time after it goes: a row can outlive the page's sizes.
    implicitHeight: layout?.small ? 12 : 1

    Rectangle {
        anchors.fill: parent
        visible: !(root.layout?.small ?? true)
        color: "#FFEEEEEE"
    }
}
