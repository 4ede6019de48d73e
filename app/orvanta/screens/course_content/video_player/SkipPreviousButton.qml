pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.VideoPlayer

// To the previous item of the player; shown only while it holds two or more.
PlayerIconButton {
    id: root
    objectName: "SkipPreviousButton"

    required property MediaPlayer player

    iconSource: "player_skip_previous.png"
    iconSize: 32
    visible: root.player.itemCount >= 2
}
