pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.FileViews
import Zentrel.Widgets

// HTML text from the gateway, made safe in C++ and drawn as rich text at 15.75 px in the app's font,
// right to left from the top. A tap on a link hands its address to the browser. An empty text takes no
// space.
Text {
    id: root
    objectName: "HtmlWidget"

    property string html

    visible: text.length > 0
    text: HtmlText.richText(root.html)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font.family: "iransans"
    font.pointSize: HtmlText.fontPointSize
    color: Kit.textColor
    horizontalAlignment: Edge.start
    verticalAlignment: Text.AlignTop
    onLinkActivated: link => HtmlText.openLink(link)

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
