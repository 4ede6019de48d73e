pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.PackageDetails
import Orvanta.Screens.Main
import Orvanta.Screens.PackageDetails

// The page of "/main/package_details/:package_id": the package's courses as numbered cards. It makes its
// own holder from its route's "package_id" when it is built, which loads at once and ends with the page;
// coming back from a course shows the same page without loading again.
Page {
    id: page
    objectName: "PackageDetails"

    property var routeParameters: ({})
    readonly property PackageDetailsCubit cubit: PackageDetailsCubitFactory.forPage(page, routeParameters)

    background: Rectangle {
        color: "white"
    }

    LoadStateView {
        anchors.fill: parent
        loading: page.cubit.state.status === PackageDetailsStatus.Status.loading
        failed: page.cubit.state.status === PackageDetailsStatus.Status.failure
        failureMessage: page.cubit.state.failureMessage
        onRetry: page.cubit.getData()

        PackageDetailsLoadedView {
            anchors.fill: parent
            state: page.cubit.state
        }
    }
}
