pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zentrel.Widgets

// The body both kit buttons share: margins around a press area of the given height, the label centred in
// it (transparent in loading mode, keeping its space) and a spinner over the label in loading mode. In
// loading mode, or without an action, presses do nothing. Each button brings its own background.
KitButtonBase {
    id: root

    property string text
    property real buttonHeight: 48
    // NaN: the width follows the label or the parent's layout.
    property real buttonWidth: NaN
    property bool isLoadingMode: false
    property real margins: 0
    property real leftMargin: margins
    property real topMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins
    property font font: Qt.font({ family: "iransans", pixelSize: 14 })
    property color textColor: "white"
    property real spinnerSize: 15
    property real spinnerStrokeWidth: 2
    property color spinnerColor: "white"
    // Space kept free below the press area.
    property real bottomGap: 0
    property alias background: area.background
    property alias hoverEnabled: area.hoverEnabled
    // The press area, for the backgrounds that follow its state.
    readonly property T.AbstractButton body: area
    readonly property bool active: Kit.buttonActive(hasAction, isLoadingMode)

    // Does what a click does: emits `pressed`, unless the button is in loading mode or has no action. For
    // the Enter key of the form the button belongs to.
    function activate() {
        if (root.active)
            root.pressed();
    }

    implicitWidth: (isNaN(buttonWidth) ? area.implicitWidth : buttonWidth) + leftMargin + rightMargin
    implicitHeight: buttonHeight + topMargin + bottomMargin + bottomGap

    T.AbstractButton {
        id: area
        objectName: "zentrelButtonBody"
        x: root.leftMargin
        y: root.topMargin
        width: root.width - root.leftMargin - root.rightMargin
        height: root.buttonHeight
        implicitWidth: Math.max(64, label.implicitWidth)
        padding: 0
        enabled: root.active
        onClicked: root.activate()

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
            width: root.spinnerSize
            height: root.spinnerSize
            visible: root.isLoadingMode
            color: root.spinnerColor
            strokeWidth: root.spinnerStrokeWidth
        }
    }
}
