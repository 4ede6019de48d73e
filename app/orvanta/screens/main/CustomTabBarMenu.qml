pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Routes
import Orvanta.Widgets.Profile
import Orvanta.Screens.Main

// The band's content, rebuilt from the location: at the start the back button on a sub-page, else the
// tab bar (large and medium screens) or the drawer's menu button (small screens); at the end the
// learner's menu. The tab bar's selection follows the location on every change.
Item {
    id: root

    readonly property screenContext screen: ResponsiveExtension.context
    readonly property shellPlace place: MainShell.place(Router.location, screen.screenType)
    readonly property real margin: screen.getMainScreenPaddingSize(-12)

    objectName: "customTabBarMenu"

    BackPressButton {
        objectName: "bandBackButton"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: root.margin
        visible: root.place.showsBackButton
        color: "white"
    }
    MenuButton {
        objectName: "bandMenuButton"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: root.margin
        visible: root.place.showsMenuButton
        onClicked: MainShell.openDrawer()
    }
    Row {
        objectName: "bandTabBar"
        anchors.bottom: parent.bottom
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: root.margin
        visible: root.place.showsTabBar

        Repeater {
            model: MainShell.tabs
            delegate: TabItem {
                // A repeater that goes takes its tabs out of the row first and deletes them later.
                height: parent?.height ?? 0
                selected: index === root.place.tabIndex
                onClicked: MainShell.switchPages(index)
            }
        }
    }
    ProfileInfoAndPopupMenu {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: root.margin
    }
}
