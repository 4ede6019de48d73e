import QtQuick
import QtQuick.Controls.Material
import Orvanta.Routes
import Zentrel.Snakebar

// The application shell: one light theme, right to left everywhere, the area behind the pages, the root
// view of "/", and the layer above the pages that toasts use.
Item {
    id: shell
    objectName: "MainScreenManagement"

    LayoutMirroring.enabled: true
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

    // Toasts: the overlay moves itself into the window's Overlay, above the pages and every dialog.
    ToastOverlay {
        objectName: "ToastOverlay"
    }
}
