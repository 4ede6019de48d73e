pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Configs
import Orvanta.Cubits.Wallet
import Orvanta.Screens.Main
import Orvanta.Screens.Wallet

// The page of "/main/wallet": the credit balances, the last pro-forma invoice and the orders. It borrows
// the service locator's holder and never closes it, so the answers loaded at sign-in show again when the
// learner comes back.
Page {
    id: page
    objectName: "WalletPage"

    readonly property WalletCubit cubit: GetIt.walletCubit(page)

    background: Rectangle {
        color: "#FFFAFAFC"
    }

    LoadStateView {
        anchors.fill: parent
        loading: page.cubit.state.isLoading
        failed: page.cubit.state.isFailure
        failureMessage: page.cubit.state.failureMessage
        onRetry: page.cubit.getData()

        WalletLoadedView {
            anchors.fill: parent
            cubit: page.cubit
        }
    }
}
