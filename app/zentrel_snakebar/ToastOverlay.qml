pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Zentrel.Snakebar
import QtQuick.Controls

// The layer the toasts are shown in: the window's overlay, above every page and dialog. It takes no
// input and no focus. The root view places exactly one.
Item {
    id: root

    parent: Overlay.overlay
    anchors.fill: parent
    z: 1000000
    // Outside the page, in the window's overlay: the layer takes the application's mirroring itself.
    LayoutMirroring.enabled: Edge.mirrored
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: ToastCenter.attachOverlay(root)
    Component.onDestruction: ToastCenter.detachOverlay(root)

    Column {
        objectName: "toastColumnCenter"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: ToastCenter
            delegate: ToastItem {
                available: root.width
                visible: !alignRight
            }
        }
    }

    Column {
        objectName: "toastColumnRight"
        anchors.bottom: parent.bottom
        // The start edge: the right.
        anchors.left: parent.left

        Repeater {
            model: ToastCenter
            delegate: ToastItem {
                available: root.width
                visible: alignRight
            }
        }
    }
}
