pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.Wallet
import Orvanta.Screens.Wallet

// Opens the transaction list in the browser; a spinner while the address is being asked for.
ZentrelOutlinedButton {
    id: root

    required property WalletCubit cubit

    objectName: "moreDetailsTextButton"
    buttonHeight: 40
    buttonWidth: 148
    isLoadingMode: cubit.state.transactionDetailsLoading
    onPressed: root.cubit.openTransActionDetails()
}
