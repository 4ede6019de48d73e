import QtQuick

// Opens the speed menu.
PlayerIconButton {
    objectName: "SpeedOptionButton"
    iconSource: "player_speed.png"
}
