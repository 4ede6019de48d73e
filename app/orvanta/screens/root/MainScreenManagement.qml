pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import QtQuick.Controls.Material
import Orvanta.Routes
import Zentrel.Widgets
import Zentrel.Snakebar

// The application shell: one light theme, right to left everywhere, the area behind the pages, the root
// view of "/", and the toasts above every page and dialog.
Item {
    id: shell
    objectName: "MainScreenManagement"

    LayoutMirroring.enabled: Edge.mirrored
    LayoutMirroring.childrenInherit: true

    Material.theme: Material.Light
    Material.primary: AppTheme.primary
    Material.accent: AppTheme.secondary
    Material.background: AppTheme.surface

    Rectangle {
        anchors.fill: parent
        color: AppTheme.pageBackground
    }

    RootView {
        anchors.fill: parent
    }

    // In the window's overlay above the dialogs, which sit there at a low z.
    ToastOverlay {}
}
