pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zentrel.Widgets
import Orvanta.Cubits.VideoPlayer

// The 56-pixel play button: its icon turns from play into pause over 200 ms when the player starts
// playing and back when it stops; a press plays or pauses.
T.AbstractButton {
    id: root
    objectName: "PlayPauseButton"

    required property VideoController controller
    readonly property bool playing: root.controller.player.playing
    // 0 is the play shape, 1 the pause shape.
    property real progress: root.playing ? 1 : 0

    implicitWidth: 56
    implicitHeight: 56
    padding: 0
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    onClicked: root.controller.playOrPause()

    Behavior on progress {
        NumberAnimation {
            duration: 200
            easing.type: Easing.InOutQuad
        }
    }

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: 40
            height: 40
            sourceSize.width: 80
            sourceSize.height: 80
            source: AppAssets.image("player_play.png")
            opacity: 1 - root.progress
            rotation: 90 * root.progress
        }
        Image {
            anchors.centerIn: parent
            width: 40
            height: 40
            sourceSize.width: 80
            sourceSize.height: 80
            source: AppAssets.image("player_pause.png")
            opacity: root.progress
            rotation: 90 * (root.progress - 1)
        }
    }
}
