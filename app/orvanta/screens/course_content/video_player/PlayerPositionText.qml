pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.VideoPlayer
import Orvanta.Screens.CourseContent.VideoPlayer

// "<position> / <duration>", written against the duration.
ZentrelText {
    id: root
    objectName: "PlayerPositionText"

    required property MediaPlayer player

    text: PlayerTime.positionText(root.player.position, root.player.duration)
    color: "white"
    font.pixelSize: 14
    verticalAlignment: Text.AlignVCenter
}
