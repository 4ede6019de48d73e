pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// An entry's date and start time, in the primary colour.
ZentrelText {
    objectName: "DateText"
    color: Kit.primary
    font.pixelSize: 14
}
