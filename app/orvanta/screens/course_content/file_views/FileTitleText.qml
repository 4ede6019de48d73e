pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// A file view's title: at the start edge, at most two lines, cut with an ellipsis.
ZentrelText {
    objectName: "FileTitleText"
    color: Kit.textColor
    font.pixelSize: 18
    font.weight: Font.DemiBold
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    horizontalAlignment: Edge.start
}
