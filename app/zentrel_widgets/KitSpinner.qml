pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// The spinning arc of every kit spinner.
Item {
    id: root

    property color color: Kit.primary
    property real strokeWidth: 2

    implicitWidth: 18
    implicitHeight: 18

    KitArc {
        id: arc
        anchors.fill: parent
        color: root.color
        strokeWidth: root.strokeWidth

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1333
            loops: Animation.Infinite
            running: root.visible
        }
        SequentialAnimation on spanAngle {
            loops: Animation.Infinite
            running: root.visible
            NumberAnimation { from: 20; to: 270; duration: 666; easing.type: Easing.InOutCubic }
            NumberAnimation { from: 270; to: 20; duration: 666; easing.type: Easing.InOutCubic }
        }
    }
}
