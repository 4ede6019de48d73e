pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// The kit's plain text: server and user text is never read as markup.
Text {
    textFormat: Text.PlainText
    font.family: "iransans"
    color: "#DD000000"
}
