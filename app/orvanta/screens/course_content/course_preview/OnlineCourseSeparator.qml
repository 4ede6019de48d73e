pragma ComponentBehavior: Bound
import QtQuick

// The line after an online-class entry.
Rectangle {
    objectName: "OnlineCourseSeparator"
    implicitHeight: 1
    color: "#E6E6E6"
}
