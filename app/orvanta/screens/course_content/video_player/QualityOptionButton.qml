import QtQuick

// Opens the quality menu.
PlayerIconButton {
    objectName: "QualityOptionButton"
    iconSource: "player_quality.png"
}
