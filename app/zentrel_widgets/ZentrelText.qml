pragma ComponentBehavior: Bound
import QtQuick

// The kit's plain text: server and user text is never read as markup.
Text {
    textFormat: Text.PlainText
    font.family: "iransans"
    color: "#DD000000"
}
