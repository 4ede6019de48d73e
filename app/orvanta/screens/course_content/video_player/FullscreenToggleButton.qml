pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.VideoPlayer

// Into full screen from the window, out of it inside full screen.
PlayerIconButton {
    id: root
    objectName: "FullscreenToggleButton"

    required property VideoOutput output

    iconSource: root.output.fullScreen ? "player_fullscreen_exit.png" : "player_fullscreen.png"
    onClicked: root.output.toggleFullScreen()
}
