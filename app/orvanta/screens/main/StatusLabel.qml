pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Screens.Main

// A pill-shaped label: fully rounded ends, filled with its background colour (none when unset), its
// text on one line in the middle. At least the given width (else 70 / 50 / 50), at most 300.
Rectangle {
    id: root

    // NaN: the default least width of the screen class.
    property real minimumWidth: NaN
    property string text
    property color textColor: "#DD000000"
    property color backgroundColor: "transparent"
    // NaN: 12 / 10 / 10.
    property real fontSize: NaN

    readonly property screenContext screen: ResponsiveExtension.context

    implicitHeight: screen.getValueForScreenType(26, 21, 21)
    implicitWidth: Math.min(300, Math.max(isNaN(minimumWidth) ? screen.getValueForScreenType(70, 50, 50)
                                                               : minimumWidth,
                                          label.implicitWidth + 2 * 8))
    radius: 15
    color: backgroundColor

    ZentrelText {
        id: label
        objectName: "statusLabelText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * 8)
        text: root.text
        color: root.textColor
        font.pixelSize: isNaN(root.fontSize) ? root.screen.getValueForScreenType(12, 10, 10) : root.fontSize
        maximumLineCount: 1
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
