pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import Zentrel.Widgets

// The kit's outlined button: a border and label in `color`; grey border and inert without an action;
// spinner, same size and no presses in loading mode.
KitButton {
    id: root

    property color color: Kit.primary

    font: Qt.font({ family: "iransans", pixelSize: 15 })
    // Unless set: the button's foreground colour.
    textColor: Kit.outlinedLabelColor(hasAction, color)
    spinnerSize: 10
    spinnerStrokeWidth: 1.2
    spinnerColor: color
    // Half a pixel stays free below the button.
    bottomGap: 0.5
    background: Rectangle {
        objectName: "zentrelButtonFill"
        radius: 4
        color: "transparent"
        border.width: Kit.outlinedBorderWidth(root.body.pressed)
        border.color: Kit.outlinedBorderColor(root.hasAction, root.body.pressed, root.color)

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: 4
            pressed: root.body.pressed
            anchor: root.body
            active: root.body.enabled && (root.body.down || root.body.visualFocus)
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.12)
        }
    }
}
