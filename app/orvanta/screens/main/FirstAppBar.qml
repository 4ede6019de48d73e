pragma ComponentBehavior: Bound
import QtQuick
import Responsive.Tools
import Orvanta.Screens.Main

// The white strip above the band: 40 / 28 / 0 pixels high, absent on small screens.
Rectangle {
    objectName: "firstAppBar"
    implicitHeight: ResponsiveExtension.context.getValueForScreenType(40, 28, 0)
    visible: implicitHeight > 0
    color: "white"
}
