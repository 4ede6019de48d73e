pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Responsive.Tools
import Orvanta.Cubits.ProformaInvoice
import Orvanta.Screens.Main
import Orvanta.Screens.ProformaInvoice

// The page of "/main/proforma_invoice/:id/:isInstallment": one order as a purchase receipt. It makes its
// own holder from its route's values when it is built, which loads at once and ends with the page.
Page {
    id: page
    objectName: "ProformaInvoicePage"

    property var routeParameters: ({})
    readonly property ProformaInvoiceCubit cubit: ProformaInvoiceCubitFactory.forPage(page, routeParameters)
    readonly property screenContext screen: ResponsiveExtension.context

    background: Rectangle {
        color: "#FFFAFAFC"
    }

    ProformaInvoiceSections {
        id: sections
        state: page.cubit.state
    }
    InvoiceLayout {
        id: layout
        windowWidth: page.screen.width
    }

    LoadStateView {
        anchors.fill: parent
        loading: page.cubit.state.isLoading
        failed: page.cubit.state.isFailure
        failureMessage: page.cubit.state.failureMessage
        onRetry: page.cubit.getData()

        MediumLargeView {
            anchors.fill: parent
            visible: !layout.small
            sections: sections
            layout: layout
        }
        SmallView {
            anchors.fill: parent
            visible: layout.small
            sections: sections
            layout: layout
        }
    }
}
