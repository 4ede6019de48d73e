pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.AuthenticationFastResponsive

// The one-time-code field: six square cells, always left to right, digits only and readable. It keeps
// the code it shows itself; the holder hears every change and sends a complete code on its own.
Item {
    id: root
    objectName: "CodeVerificationTextField"

    // Every cell red accent: the code was rejected.
    property bool error: false
    readonly property string code: input.text
    readonly property alias input: input

    // After every edit, with the whole code.
    signal codeEdited(string code)
    // Enter or Return (the keypad's Enter too): the step's button should act.
    signal submitted

    readonly property real cellSize: 44
    readonly property real cellSpacing: 10

    implicitWidth: cells.width
    implicitHeight: cellSize
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Takes the keys over the cells, invisible, so a click anywhere on the cells focuses it.
    TextInput {
        id: input
        objectName: "CodeVerificationInput"
        anchors.fill: cells
        opacity: 0
        cursorVisible: false
        color: "transparent"
        selectByMouse: false
        maximumLength: SignIn.codeLength
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
        echoMode: TextInput.Normal
        onTextEdited: {
            const kept = SignIn.oneTimeCode(text);
            if (kept !== text)
                text = kept;
            cursorPosition = length;
            root.codeEdited(kept);
        }
        onAccepted: root.submitted()
        // The caret always stays behind the last digit.
        onCursorPositionChanged: if (cursorPosition !== length) cursorPosition = length
    }

    Row {
        id: cells
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: root.cellSpacing

        Repeater {
            model: SignIn.codeLength
            Rectangle {
                required property int index
                objectName: "CodeCell" + index
                width: root.cellSize
                height: root.cellSize
                radius: 4
                color: "white"
                border.width: 1.5
                border.color: SignIn.cellBorderColor(index, input.length, input.activeFocus, root.error)

                Text {
                    anchors.centerIn: parent
                    text: input.text.charAt(parent.index)
                    textFormat: Text.PlainText
                    color: SignIn.textColor
                    font.family: "iransans"
                    font.pixelSize: 18
                    font.weight: Font.Bold
                }
            }
        }
    }

    MouseArea {
        anchors.fill: cells
        onClicked: input.forceActiveFocus()
    }
}
