pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Configs
import Orvanta.Cubits.Dashboard
import Orvanta.Screens.Main

// The page of "/main/dashboard": the learner's packages and courses. It borrows the service locator's
// holder and never closes it, so the last answer shows again when the learner comes back.
Page {
    id: page
    objectName: "DashboardPage"

    readonly property DashboardCubit cubit: GetIt.dashboardCubit(page)

    background: Rectangle {
        color: "white"
    }

    LoadStateView {
        anchors.fill: parent
        loading: page.cubit.state.status === DashboardStatus.Status.loading
        failed: page.cubit.state.status === DashboardStatus.Status.failure
        failureMessage: page.cubit.state.failureMessage
        onRetry: page.cubit.getData()

        DashboardLoadedView {
            anchors.fill: parent
            state: page.cubit.state
        }
    }
}
