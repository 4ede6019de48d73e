pragma ComponentBehavior: Bound
import QtQuick

// The light grey bar between two course cards, across the full width.
Rectangle {
    implicitHeight: 1
    color: "#FFE6E6E6"
}
