import QtQuick

// The indicator of a double tap on the left third: backward.
SeekIndicator {
    objectName: "SeekBackwardIndicator"
    forward: false
}
