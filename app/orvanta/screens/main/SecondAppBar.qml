pragma ComponentBehavior: Bound
import QtQuick
import Responsive.Tools
import Orvanta.Screens.Main

// The band in the primary colour, 68 / 60 / 58 pixels high, holding the tab bar or the menu or back
// button and the learner's menu.
Rectangle {
    objectName: "secondAppBar"
    implicitHeight: ResponsiveExtension.context.getValueForScreenType(68, 60, 58)
    color: "#FF004C52"

    CustomTabBarMenu {
        anchors.fill: parent
    }
}
