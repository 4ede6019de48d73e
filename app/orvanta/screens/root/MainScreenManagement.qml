import QtQuick
import QtQuick.Controls.Material
import Orvanta.Routes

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

    // Toasts show here, above the pages; dialogs sit in the window's overlay at a low z, so toasts shown
    // as popups with a higher z stay above them too.
    Item {
        objectName: "RootOverlay"
        anchors.fill: parent
        z: 100
    }
}
