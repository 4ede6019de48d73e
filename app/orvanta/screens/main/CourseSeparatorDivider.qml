pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.Main

// The light grey bar between two course cards, across the full width.
Rectangle {
    implicitHeight: 1
    color: "#FFE6E6E6"
}
