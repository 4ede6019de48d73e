pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T

// The kit's labelled one-line text field. Every edit passes the Persian-digit conversion and then the
// screen's filters; a present, non-empty error text puts the border into its error state and shows in
// the 22 px error line below the box, which is always there.
Item {
    id: root

    property string initialValue
    property alias text: field.text
    // Height of the input box; the error line adds 22 px below it.
    property real fieldHeight: 48
    property int keyboardType: Qt.ImhNone
    property int textDirection: Qt.RightToLeft
    // The screen's filters, after the Persian-digit conversion.
    property alias inputFormatters: rules.inputFormatters
    property InputDecoration decoration: InputDecoration {}
    // Absent (undefined or null) or a text.
    property var errorText
    property real errorFontSize: 12
    property real errorLineInsetLeft: 0
    property real errorLineInsetTop: 0
    property real errorLineInsetRight: 0
    property real errorLineInsetBottom: 0
    // Most characters accepted; 0 or less: no limit.
    property int maxLength: 0
    property bool readOnly: false
    property font font: Qt.font({ family: "iransans", pixelSize: 14, weight: Font.Normal })
    property color textColor: Kit.textColor

    readonly property bool hasError: rules.hasError
    readonly property alias input: field

    // After every accepted edit, with the whole text.
    signal changed(string text)
    signal tap
    // Enter or Return (the keypad's Enter too) in the field: the form's button should act.
    signal submitted

    // Sets the text as the screen holds it and puts the caret at its end.
    function setText(value) {
        if (field.text !== value)
            field.text = value;
        field.cursorPosition = field.length;
        rules.acceptCurrent();
    }

    implicitWidth: 200
    implicitHeight: fieldHeight + errorLine.height

    Component.onCompleted: {
        if (field.text.length === 0 && initialValue.length > 0)
            field.text = initialValue;
        rules.acceptCurrent();
    }

    TextFieldRules {
        id: rules
        errorText: root.errorText
        focused: field.activeFocus
        empty: field.length === 0 && field.preeditText.length === 0
        decoration: root.decoration
        input: field
        onEdited: text => root.changed(text)
    }

    T.TextField {
        id: field
        objectName: "zentrelTextFieldInput"
        width: parent.width
        height: root.fieldHeight
        Material.accent: rules.fieldPrimaryColor

        font: root.font
        color: root.textColor
        selectionColor: rules.fieldPrimaryColor
        selectedTextColor: "white"
        leftPadding: root.decoration.contentPaddingLeft
        rightPadding: root.decoration.contentPaddingRight
        topPadding: root.decoration.contentPaddingTop
        bottomPadding: root.decoration.contentPaddingBottom
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: Edge.startOf(root.textDirection)
        readOnly: root.readOnly
        maximumLength: root.maxLength > 0 ? root.maxLength : 32767
        inputMethodHints: root.keyboardType | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
        echoMode: TextInput.Normal
        selectByMouse: true
        persistentSelection: false
        cursorDelegate: CursorDelegate {}

        onReleased: root.tap()
        onAccepted: root.submitted()

        background: Rectangle {
            objectName: "zentrelTextFieldBox"
            radius: root.decoration.borderRadius
            color: root.decoration.filled ? root.decoration.fillColor : "transparent"
            border.width: rules.borderWidth
            border.color: rules.borderColor
        }

        Text {
            objectName: "zentrelTextFieldHint"
            // Where the text goes: the paddings are the decoration's sides as they stand.
            x: field.leftPadding
            y: field.topPadding
            width: field.width - field.leftPadding - field.rightPadding
            height: field.height - field.topPadding - field.bottomPadding
            visible: field.length === 0 && field.preeditText.length === 0
                     && (label.text.length === 0 || rules.labelFloating)
            text: root.decoration.hintText
            textFormat: Text.PlainText
            font: root.font
            color: rules.hintColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: field.horizontalAlignment
        }
    }

    // The label rests inside the box at the start edge and floats onto the top border while the field
    // is focused or holds text.
    Rectangle {
        visible: label.visible && rules.labelFloating && root.decoration.outlined
        x: label.x + (label.width - label.width * label.scale) * (root.LayoutMirroring.enabled ? 1 : 0) - 4
        y: label.y
        width: label.width * label.scale + 8
        height: label.height * label.scale
        color: root.decoration.filled ? root.decoration.fillColor : "white"
    }
    Text {
        id: label
        objectName: "zentrelTextFieldLabel"
        anchors.left: parent.left
        anchors.leftMargin: root.decoration.contentPaddingLeft
        visible: text.length > 0
        text: root.decoration.labelText
        textFormat: Text.PlainText
        font.family: "iransans"
        font.weight: Font.Normal
        font.pixelSize: rules.labelFontSize
        color: rules.labelColor
        transformOrigin: root.LayoutMirroring.enabled ? Item.TopRight : Item.TopLeft
        scale: rules.labelFloating ? 0.75 : 1
        y: rules.labelFloating ? -height * 0.75 / 2 : (root.fieldHeight - height) / 2

        Behavior on y {
            NumberAnimation { duration: 150 }
        }
        Behavior on scale {
            NumberAnimation { duration: 150 }
        }
    }

    Item {
        id: errorLine
        objectName: "zentrelTextFieldErrorLine"
        y: root.fieldHeight
        width: parent.width
        height: 22
        clip: true

        Text {
            objectName: "zentrelTextFieldErrorText"
            // The insets are the screen's sides as they stand.
            x: root.errorLineInsetLeft
            y: root.errorLineInsetTop
            width: parent.width - root.errorLineInsetLeft - root.errorLineInsetRight
            height: parent.height - root.errorLineInsetTop - root.errorLineInsetBottom
            text: rules.errorLineText
            textFormat: Text.PlainText
            color: rules.errorLineColor
            font.family: "iransans"
            font.pixelSize: root.errorFontSize
            horizontalAlignment: Edge.start
            wrapMode: Text.NoWrap
            maximumLineCount: 1
        }
    }
}
