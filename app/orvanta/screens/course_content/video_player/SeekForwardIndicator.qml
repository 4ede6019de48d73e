import QtQuick

// The indicator of a double tap on the right third: forward.
SeekIndicator {
    objectName: "SeekForwardIndicator"
    forward: true
}
