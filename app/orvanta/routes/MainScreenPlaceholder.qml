pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Routes
import Zentrel.Widgets

// Stands in for the main screen until its shell is built: the outlet of the pages below "/main", which
// starts at the dashboard.
Page {
    background: Rectangle {
        color: AppTheme.pageBackground
    }

    RouterOutlet {
        objectName: "MainOutlet"
        anchors.fill: parent
        anchor: "/main"
        initialRoute: "/main/dashboard"
    }
}
