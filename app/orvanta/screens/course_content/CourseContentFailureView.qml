pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CourseContent
import Zentrel.Widgets

// A failed load: the state's message and the retry link, which loads the whole course again.
Item {
    id: root
    objectName: "CourseContentFailureView"

    // None once the content area has replaced this view.
    required property CourseContentCubit cubit

    ZentrelFailureWidget {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        message: root.cubit ? root.cubit.state.failureMessage : ""
        onRetry: root.cubit?.getData()
    }
}
