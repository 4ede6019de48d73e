pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CourseContent
import Zentrel.Widgets

// A failed load: the state's message and the retry link, which loads the whole course again.
Item {
    id: root
    objectName: "CourseContentFailureView"

    required property CourseContentCubit cubit
    readonly property courseContentState current: cubit.state

    ZentrelFailureWidget {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        message: root.current.failureMessage
        onRetry: root.cubit.getData()
    }
}
