pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Zentrel.Widgets

// Stands in for a screen that is not built yet: it shows the route's title, or its page's name.
Page {
    id: page

    property string routeTitle
    property string routeLocation
    property var routeParameters: ({})

    background: Rectangle {
        color: AppTheme.pageBackground
    }

    Label {
        objectName: "PlaceholderTitle"
        anchors.centerIn: parent
        text: page.routeTitle.length > 0 ? page.routeTitle : page.objectName
        textFormat: Text.PlainText
        font.family: AppTheme.fontFamily
        font.pixelSize: 22
        color: AppTheme.primary
    }
}
