pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.Wallet
import Orvanta.Screens.Wallet

// The balance card and the last pro-forma invoice card: side by side on large and medium screens (the
// balance at the start), one below the other on small ones.
Grid {
    id: root

    required property WalletCubit cubit
    required property WalletSections sections
    required property WalletLayout layout

    objectName: "headerWallet"
    columns: layout.headerStacked ? 1 : 2
    spacing: layout.cardSpacing

    BalanceCard {
        width: root.layout.balanceCardWidth(root.width, root.layout.windowWidth)
        sections: root.sections
        layout: root.layout
    }
    LastProformaInvoiceCard {
        width: root.layout.invoiceCardWidth(root.width, root.layout.windowWidth)
        cubit: root.cubit
        sections: root.sections
        layout: root.layout
    }
}
