import QtQuick
import Zentrel.Widgets
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T

// The kit's outlined button: a border and label in `color`; grey border and inert without a press
// action; spinner, same size and no presses in loading mode.
Item {
    id: root

    property var pressAction: null
    property string text
    property real buttonHeight: 48
    // NaN: as wide as the parent gives.
    property real buttonWidth: NaN
    property color color: Kit.primary
    property bool isLoadingMode: false
    property real margins: 0
    property real leftMargin: margins
    property real topMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins
    property font font: Qt.font({ family: "iransans", pixelSize: 15 })
    // Unset: the button's foreground colour.
    property color textColor: Kit.outlinedLabelColor(hasAction, color)

    readonly property bool hasAction: typeof pressAction === "function"
    readonly property bool active: Kit.buttonActive(hasAction, isLoadingMode)
    readonly property bool pressed: button.pressed

    implicitWidth: (isNaN(buttonWidth) ? button.implicitWidth : buttonWidth) + leftMargin + rightMargin
    // 0.5 px stays free below the button.
    implicitHeight: buttonHeight + topMargin + bottomMargin + 0.5

    T.AbstractButton {
        id: button
        objectName: "zentrelButtonBody"
        x: root.leftMargin
        y: root.topMargin
        width: root.width - root.leftMargin - root.rightMargin
        height: root.buttonHeight
        implicitWidth: Math.max(64, label.implicitWidth)
        padding: 0
        enabled: root.active
        onClicked: root.pressAction()

        background: Rectangle {
            objectName: "zentrelButtonFill"
            radius: 4
            color: "transparent"
            border.width: Kit.outlinedBorderWidth(button.pressed)
            border.color: Kit.outlinedBorderColor(root.hasAction, button.pressed, root.color)

            Ripple {
                width: parent.width
                height: parent.height
                clipRadius: 4
                pressed: button.pressed
                anchor: button
                active: button.enabled && (button.down || button.visualFocus)
                color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.12)
            }
        }

        contentItem: Item {
            LayoutMirroring.enabled: false

            ZentrelText {
                id: label
                objectName: "zentrelButtonLabel"
                anchors.centerIn: parent
                text: root.text
                font: root.font
                color: root.textColor
                opacity: root.isLoadingMode ? 0 : 1
            }
            KitSpinner {
                objectName: "zentrelButtonSpinner"
                anchors.centerIn: parent
                width: 10
                height: 10
                visible: root.isLoadingMode
                color: root.color
                strokeWidth: 1.2
            }
        }
    }
}
