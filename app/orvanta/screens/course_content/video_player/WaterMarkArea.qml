pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.VideoPlayer

// The watermark over the whole video: the learner's text in the box, angle and colour that the state
// holder last chose, scaled to fit the box keeping its proportions and centred in it. Nothing shows
// before the first move, while it is hidden, or without a text.
Item {
    id: area
    objectName: "WaterMarkArea"

    required property VideoPlayerCubit cubit
    readonly property videoPlayerState playerState: area.cubit.state
    readonly property rect box: area.playerState.waterMarkBox(area.width, area.height)

    Item {
        id: box
        objectName: "WaterMarkBox"
        x: area.box.x
        y: area.box.y
        width: area.box.width
        height: area.box.height
        visible: area.playerState.waterMarkShown(area.width, area.height)
        rotation: area.playerState.rotateRadius * 360

        ZentrelText {
            id: mark
            objectName: "WaterMarkText"
            anchors.centerIn: parent
            text: area.playerState.waterMarkText
            color: area.playerState.waterMarkTextColor
            font.pixelSize: 100
            font.letterSpacing: 2
            font.wordSpacing: 2
            scale: mark.implicitWidth > 0 && mark.implicitHeight > 0
                   ? Math.min(box.width / mark.implicitWidth, box.height / mark.implicitHeight) : 0
        }
    }
}
