pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// The page frame: the app bar, then the side panel (wide windows) and the content area; on narrow windows
// the session list is a drawer opened by the floating button. A course that a blocking dialog closes
// stays covered, and what lies under the cover takes neither the keyboard nor the pointer.
Rectangle {
    id: root
    objectName: "CourseContentScaffold"

    required property CourseContentCubit cubit

    // The outer frame is black; the inner one is the page's white.
    color: "black"

    CourseContentFrame {
        id: frame
        cubit: root.cubit
        width: root.width
        drawer: drawer
    }

    Rectangle {
        id: inner
        objectName: "CourseContentInnerFrame"
        anchors.fill: parent
        color: AppTheme.surface

        CourseContentAppBar {
            id: appBar
            width: parent.width
            height: frame.appBarHeight
            cubit: root.cubit
        }

        Row {
            id: body
            objectName: "CourseContentBody"
            anchors.top: appBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            enabled: !frame.blocked

            SideMenuForLargeScreenSize {
                id: sidePanel
                objectName: "SideMenuForLargeScreenSize"
                visible: frame.showSidePanel
                width: visible ? frame.sidePanelWidth : 0
                height: body.height
                cubit: root.cubit
            }

            ContentView {
                id: contentView
                objectName: "ContentView"
                width: body.width - sidePanel.width
                height: body.height
                cubit: root.cubit
            }
        }

        // While a blocking dialog applies, nothing of the course is within reach.
        CourseContentCover {
            objectName: "CourseContentCover"
            anchors.fill: body
            visible: frame.blocked
            frame: frame
        }
    }

    Drawer {
        id: drawer
        objectName: "CourseContentDrawer"
        // The drawer comes in from the start edge of the reading direction.
        edge: Edge.mirrored ? Qt.RightEdge : Qt.LeftEdge
        y: 0
        width: frame.menuWidth
        height: root.height
        interactive: frame.showDrawerMenuAndFloatingButton
        // Opened by the floating button only: no edge strip takes the pointer from the page.
        dragMargin: 0
        padding: 0
        background: Rectangle {
            color: SessionListLook.panel
        }

        // Built anew at every opening: its tiles start as the state says and the list at the top.
        contentItem: Item {
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true

            Repeater {
                model: Number(drawer.visible)

                DrawerMenu {
                    width: drawer.availableWidth
                    height: drawer.availableHeight
                    cubit: root.cubit
                }
            }
        }
    }

    DrawerMenuFloatingActionButton {
        objectName: "DrawerMenuFloatingActionButton"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: frame.showDrawerMenuAndFloatingButton
        open: frame.drawerOpen
        onActivated: root.cubit.toggleDrawer()
    }
}
