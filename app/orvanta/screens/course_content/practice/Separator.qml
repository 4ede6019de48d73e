pragma ComponentBehavior: Bound
import QtQuick

// A line between the homework view's parts.
Rectangle {
    objectName: "PracticeSeparator"
    implicitHeight: 1
    color: "#E6E6E6"
}
