pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// An 18 × 18 spinner in the primary colour, centred in the space it gets.
Item {
    implicitWidth: 18
    implicitHeight: 18

    KitSpinner {
        objectName: "zentrelSpinner"
        anchors.centerIn: parent
        width: 18
        height: 18
        color: Kit.primary
        strokeWidth: 2
    }
}
