pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Configs
import Orvanta.Cubits.CompletedCourses
import Orvanta.Screens.Main

// The page of "/main/completed_courses". It borrows the service locator's holder, which only this page's
// retry link loads: opened before any load, it keeps showing the progress indicator.
Page {
    id: page
    objectName: "CompletedCoursesPage"

    readonly property CompletedCoursesCubit cubit: GetIt.completedCoursesCubit(page)

    background: Rectangle {
        color: "#FFFAFAFC"
    }

    LoadStateView {
        anchors.fill: parent
        loading: page.cubit.state.status === CompletedCoursesStatus.Status.loading
        failed: page.cubit.state.status === CompletedCoursesStatus.Status.failure
        failureMessage: page.cubit.state.failureMessage
        onRetry: page.cubit.getData()

        CompletedCoursesLoadedView {
            anchors.fill: parent
            state: page.cubit.state
        }
    }
}
