pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Routes
import Zentrel.Widgets

// The page of "/": a page frame whose body is the outlet anchored at "/", which starts at getInitView().
Page {
    objectName: "RootView"

    background: Rectangle {
        color: AppTheme.pageBackground
    }

    RouterOutlet {
        objectName: "RootOutlet"
        anchors.fill: parent
        anchor: "/"
    }
}
