pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.VideoPlayer

// To the next item of the player; shown only while it holds two or more.
PlayerIconButton {
    id: root
    objectName: "SkipNextButton"

    required property MediaPlayer player

    iconSource: "player_skip_next.png"
    iconSize: 32
    visible: root.player.itemCount >= 2
}
