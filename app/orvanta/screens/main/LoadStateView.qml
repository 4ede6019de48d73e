pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// A page's three states: the kit's progress indicator while loading, the failure view with its message
// and a retry link after a failure, else the page's loaded view, which the page puts inside.
Item {
    id: root

    property bool loading: true
    property bool failed: false
    property string failureMessage
    // The loaded view: shown only when neither loading nor failed.
    default property alias loadedView: loadedArea.data

    signal retry

    ZentrelCircularProgress {
        objectName: "loadingView"
        anchors.fill: parent
        visible: root.loading
    }
    ZentrelFailureWidget {
        objectName: "failureView"
        anchors.fill: parent
        visible: root.failed && !root.loading
        message: root.failureMessage
        onRetry: root.retry()
    }
    Item {
        id: loadedArea
        objectName: "loadedView"
        anchors.fill: parent
        visible: !root.loading && !root.failed
    }
}
