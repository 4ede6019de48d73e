pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.Wallet
import Orvanta.Screens.Wallet

// Pays the last pro-forma invoice in the browser; a spinner while the address is being asked for.
ZentrelElevatedButton {
    id: root

    required property WalletCubit cubit

    objectName: "paymentButton"
    buttonHeight: 40
    buttonWidth: 148
    isLoadingMode: cubit.state.lastInvoicePaymentLoading
    onPressed: root.cubit.openLastInvoicePayment()
}
