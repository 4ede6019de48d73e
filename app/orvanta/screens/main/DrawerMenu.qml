pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Routes
import Responsive.Tools
import Zentrel.Widgets
import Orvanta.Screens.Main

// The main drawer's content, on white: the header with its close button, a divider and one row per tab.
// The dashboard's row is highlighted on every page but the wallet.
Rectangle {
    id: root

    readonly property shellPlace place: MainShell.place(Router.location, ResponsiveExtension.context.screenType)

    objectName: "drawerMenu"
    color: "white"
    // The drawer is a layer of its own, outside the shell's mirroring.
    LayoutMirroring.enabled: Edge.mirrored
    LayoutMirroring.childrenInherit: true

    Column {
        anchors.left: parent.left
        anchors.right: parent.right

        HeaderDrawer {
            width: parent.width
        }
        Rectangle {
            objectName: "drawerDivider"
            width: parent.width
            height: 1
            color: "#FFE6E6E6"
        }
        Repeater {
            model: MainShell.tabs
            delegate: DrawerTabItem {
                // A repeater that goes takes its rows out of the column first and deletes them later.
                width: parent?.width ?? 0
                selected: index === root.place.drawerIndex
                onClicked: MainShell.drawerRowTapped(index)
            }
        }
    }
}
