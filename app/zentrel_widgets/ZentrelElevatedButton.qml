import QtQuick
import Zentrel.Widgets
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T

// The kit's filled button. Without a press action it is grey and inert; in loading mode it keeps its
// colour and size, hides its label behind a spinner and ignores presses.
Item {
    id: root

    // A function, or null for a button without action.
    property var pressAction: null
    property string text
    property real buttonHeight: 48
    // NaN: the width follows the label or the parent's layout.
    property real buttonWidth: NaN
    property color backgroundColor: Kit.primary
    property bool isLoadingMode: false
    property real margins: 0
    property real leftMargin: margins
    property real topMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins
    property font font: Qt.font({ family: "iransans", pixelSize: 14 })
    property color textColor: "white"

    readonly property bool hasAction: typeof pressAction === "function"
    readonly property bool active: Kit.buttonActive(hasAction, isLoadingMode)
    readonly property color fillColor: Kit.elevatedFill(hasAction, backgroundColor)
    readonly property bool pressed: button.pressed

    // Does what a click does: runs the action, unless the button is in loading mode or has none. For
    // the Enter key of the form the button belongs to.
    function activate() {
        if (root.active)
            root.pressAction();
    }

    implicitWidth: (isNaN(buttonWidth) ? button.implicitWidth : buttonWidth) + leftMargin + rightMargin
    implicitHeight: buttonHeight + topMargin + bottomMargin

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
        hoverEnabled: false
        onClicked: root.activate()

        background: Rectangle {
            objectName: "zentrelButtonFill"
            radius: 4
            color: root.fillColor
            layer.enabled: button.pressed
            layer.effect: ElevationEffect {
                elevation: 4
            }

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: Qt.rgba(1, 1, 1, 0.12)
                visible: button.pressed
            }
        }

        contentItem: Item {
            LayoutMirroring.enabled: false

            Text {
                id: label
                objectName: "zentrelButtonLabel"
                anchors.centerIn: parent
                text: root.text
                textFormat: Text.PlainText
                font: root.font
                color: root.textColor
                opacity: root.isLoadingMode ? 0 : 1
            }
            KitSpinner {
                objectName: "zentrelButtonSpinner"
                anchors.centerIn: parent
                width: 15
                height: 15
                visible: root.isLoadingMode
                color: "white"
                strokeWidth: 2
            }
        }
    }
}
