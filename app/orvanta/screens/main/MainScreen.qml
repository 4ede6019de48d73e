pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Routes
import Orvanta.Screens.Main

// The page of "/main": the frame of every signed-in page. Two bars across the top, the main drawer at
// the start edge, and below them the outlet of the pages under "/main", which starts at the dashboard.
// Its drawer is reached through the main page frame's key.
Page {
    id: screen
    objectName: "MainScreen"

    background: null

    Drawer {
        id: drawer
        objectName: "mainDrawer"
        edge: screen.mirrored ? Qt.RightEdge : Qt.LeftEdge
        width: Math.min(304, screen.width * 0.85)
        height: screen.height
        // Opened by the menu button only: no edge strip takes the pointer from the page.
        dragMargin: 0

        DrawerMenu {
            anchors.fill: parent
        }
    }
    Component.onCompleted: ScaffoldKeys.mainScaffoldKey.attachDrawer(drawer)
    Component.onDestruction: ScaffoldKeys.mainScaffoldKey.detach(drawer)

    Column {
        id: bars
        width: parent.width

        FirstAppBar {
            width: parent.width
        }
        SecondAppBar {
            width: parent.width
        }
    }
    RouterOutlet {
        objectName: "MainOutlet"
        anchors.top: bars.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchor: "/main"
        initialRoute: "/main/dashboard"
    }
}
