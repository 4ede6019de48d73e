pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// The last pro-forma invoice card without an invoice.
ZentrelText {
    objectName: "lastInvoiceEmptyBody"
    color: "#FF4A494A"
    font.pixelSize: 14
    horizontalAlignment: Edge.start
    maximumLineCount: 1
    elide: Text.ElideRight
}
