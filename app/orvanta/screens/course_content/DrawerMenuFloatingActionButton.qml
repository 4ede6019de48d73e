pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Orvanta.Screens.CourseContent

// The round button that opens and closes the drawer. Its menu picture turns into a close mark over 400 ms
// as the drawer opens, and back as it closes; a button made while the drawer is open starts as a close
// mark.
T.AbstractButton {
    id: root

    // Whether the drawer is open, as the state says.
    required property bool open
    // 0: the menu picture; 1: the close mark.
    property real progress: Number(root.open)

    signal activated

    implicitWidth: 56
    implicitHeight: 56
    padding: 0
    Accessible.name: CourseContentTexts.showMenuLabel
    onClicked: root.activated()

    Behavior on progress {
        NumberAnimation {
            duration: SessionListLook.menuIconMs
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        radius: width / 2
        color: AppTheme.secondary
        layer.enabled: true
        layer.effect: ElevationEffect {
            elevation: root.pressed ? 12 : 6
        }

        Ripple {
            width: parent.width
            height: parent.height
            clipRadius: width / 2
            pressed: root.pressed
            anchor: root
            active: root.down || root.visualFocus || root.hovered
            color: Qt.rgba(1, 1, 1, 0.2)
        }
    }

    // Three bars: the outer two turn into a cross, the middle one fades.
    contentItem: Item {
        objectName: "DrawerMenuIcon"
        rotation: 180 * root.progress

        Repeater {
            model: 3

            Rectangle {
                required property int index
                readonly property real side: index - 1

                x: (root.width - width) / 2
                y: root.height / 2 - 1 + side * 6 * (1 - root.progress)
                width: 18 + 2 * root.progress * Math.abs(side)
                height: 2
                radius: 1
                color: "white"
                opacity: 1 - root.progress * (1 - Math.abs(side))
                rotation: 45 * side * root.progress
            }
        }
    }
}
