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
    property list<InputFormatter> inputFormatters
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
        accept();
    }

    property string acceptedText
    property int acceptedStart: 0
    property int acceptedEnd: 0

    function accept() {
        acceptedText = field.text;
        recordSelection();
    }
    function recordSelection() {
        const selected = field.selectionStart !== field.selectionEnd;
        acceptedStart = selected ? field.selectionStart : field.cursorPosition;
        acceptedEnd = selected ? field.selectionEnd : field.cursorPosition;
    }
    function runFilters() {
        if (field.inputMethodComposing)
            return;
        // An edit leaves a caret, no selection; the selection ends may not have caught up yet.
        const caret = field.cursorPosition;
        const result = rules.filter(acceptedText, acceptedStart, acceptedEnd, field.text, caret, caret,
                                    field.inputMethodComposing);
        if (result.text !== field.text)
            field.text = result.text;
        field.select(result.selectionStart, result.selectionEnd);
        const edited = result.text !== acceptedText;
        accept();
        if (edited)
            root.changed(field.text);
    }

    implicitWidth: 200
    implicitHeight: fieldHeight + errorLine.height

    Component.onCompleted: {
        if (field.text.length === 0 && initialValue.length > 0)
            field.text = initialValue;
        accept();
    }

    TextFieldRules {
        id: rules
        errorText: root.errorText
        focused: field.activeFocus
        empty: field.length === 0 && field.preeditText.length === 0
        decoration: root.decoration
        inputFormatters: root.inputFormatters
    }

    T.TextField {
        id: field
        objectName: "zentrelTextFieldInput"
        width: parent.width
        height: root.fieldHeight
        LayoutMirroring.enabled: false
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
        horizontalAlignment: root.textDirection === Qt.LeftToRight ? TextInput.AlignLeft : TextInput.AlignRight
        readOnly: root.readOnly
        maximumLength: root.maxLength > 0 ? root.maxLength : 32767
        inputMethodHints: root.keyboardType | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
        echoMode: TextInput.Normal
        selectByMouse: true
        persistentSelection: false
        cursorDelegate: CursorDelegate {}

        onTextEdited: root.runFilters()
        onInputMethodComposingChanged: {
            if (!inputMethodComposing && text !== root.acceptedText)
                root.runFilters();
        }
        // A text set from outside (not typed) is the new value the next edit starts from.
        onTextChanged: Qt.callLater(function () {
            if (!field.inputMethodComposing && field.text !== root.acceptedText)
                root.accept();
        })
        onCursorPositionChanged: {
            if (text === root.acceptedText)
                root.recordSelection();
        }
        onSelectionStartChanged: {
            if (text === root.acceptedText)
                root.recordSelection();
        }
        onSelectionEndChanged: {
            if (text === root.acceptedText)
                root.recordSelection();
        }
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
            anchors.fill: parent
            anchors.leftMargin: field.leftPadding
            anchors.rightMargin: field.rightPadding
            anchors.topMargin: field.topPadding
            anchors.bottomMargin: field.bottomPadding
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
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Text {
            objectName: "zentrelTextFieldErrorText"
            anchors.fill: parent
            anchors.leftMargin: root.errorLineInsetLeft
            anchors.topMargin: root.errorLineInsetTop
            anchors.rightMargin: root.errorLineInsetRight
            anchors.bottomMargin: root.errorLineInsetBottom
            text: rules.errorLineText
            textFormat: Text.PlainText
            color: rules.errorLineColor
            font.family: "iransans"
            font.pixelSize: root.errorFontSize
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
            maximumLineCount: 1
        }
    }
}
