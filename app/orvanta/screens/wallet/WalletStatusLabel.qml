pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.Main
import Orvanta.Screens.Wallet

// An order's status as a pill, 100 wide on large screens and 90 otherwise.
StatusLabel {
    required property statusPill pill
    required property WalletLayout layout

    objectName: "walletStatusLabel"
    // A repeater deletes its rows only some time after it goes: a row can outlive the page's sizes.
    minimumWidth: layout?.statusLabelWidth ?? 0
    text: pill.text
    textColor: pill.textColor
    backgroundColor: pill.backgroundColor
}
