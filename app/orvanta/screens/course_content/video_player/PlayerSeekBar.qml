pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.VideoPlayer
import Orvanta.Screens.CourseContent.VideoPlayer

// The seek bar: a press strip over the bar's width with a faint track, the buffered part, the played
// part and a thumb at its end, all from the left edge. Pressing or dragging shows the pointed time;
// releasing seeks there. A preview bar (`preview`) shows the player's position plus `previewAmount`, and
// seeks the same way.
Item {
    id: bar
    objectName: "PlayerSeekBar"

    required property MediaPlayer player
    property bool preview: false
    property real previewAmount: 0
    readonly property PlayerSeekBarModel model: seekModel

    signal seekStarted
    signal seekEnded

    implicitHeight: 42
    // A time line runs left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    PlayerSeekBarModel {
        id: seekModel
        player: bar.player
        preview: bar.preview
        previewAmount: bar.previewAmount
        onSeekStarted: bar.seekStarted()
        onSeekEnded: bar.seekEnded()
    }

    Rectangle {
        id: track
        x: 0
        width: bar.width
        height: 4
        radius: 2
        anchors.verticalCenter: bar.verticalCenter
        color: Qt.rgba(1, 1, 1, 0.2)
    }
    Rectangle {
        objectName: "PlayerSeekBarBuffered"
        x: 0
        width: bar.width * seekModel.bufferedFraction
        height: track.height
        radius: track.radius
        anchors.verticalCenter: bar.verticalCenter
        color: Qt.rgba(1, 1, 1, 0.4)
    }
    Rectangle {
        id: played
        objectName: "PlayerSeekBarPlayed"
        x: 0
        width: bar.width * seekModel.playedFraction
        height: track.height
        radius: track.radius
        anchors.verticalCenter: bar.verticalCenter
        color: "white"
    }
    Rectangle {
        objectName: "PlayerSeekBarThumb"
        x: played.width - width / 2
        width: seekModel.dragging ? 16 : 12
        height: width
        radius: width / 2
        anchors.verticalCenter: bar.verticalCenter
        color: "white"
    }

    MouseArea {
        objectName: "PlayerSeekBarPressArea"
        anchors.fill: parent
        // Horizontal drags stay with the bar.
        preventStealing: true
        onPressed: mouse => seekModel.pointerDown(mouse.x, width)
        onPositionChanged: mouse => seekModel.pointerMoved(mouse.x, width)
        onReleased: seekModel.pointerUp()
        onCanceled: seekModel.pointerUp()
    }
}
