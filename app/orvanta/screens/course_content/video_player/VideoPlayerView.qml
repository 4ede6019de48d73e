pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Cubits.CourseContent
import Orvanta.Cubits.VideoPlayer
import Orvanta.Screens.CourseContent.FileViews
import Orvanta.Screens.CourseContent.VideoPlayer

// The view of one video file, in a scrolling column: the video in a 16:9 box over the full width (or the
// failure text when the file has no stream), then the selected file's title and description. The video
// fills the window in full screen, with the same controls.
Item {
    id: view
    objectName: "VideoPlayerView"

    // The screen's course content state holder, as the content area gives it to its views; borrowed.
    // The view plays the file selected in it when the view is made.
    property CourseContentCubit cubit: null
    // A link to read in place of the holder, for a host other than the course content screen.
    property CourseContentLink courseContent: null
    readonly property VideoPlayerCubit player: scope.cubit
    readonly property bool failure: view.player !== null && view.player.state.isFailure

    VideoPlayerScope {
        id: scope
        courseContentCubit: view.cubit
        courseContent: view.courseContent
    }

    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true

        Column {
            id: column
            width: page.width

            Item {
                id: videoBox
                objectName: "VideoBox"
                width: column.width
                height: Math.round(column.width * 9 / 16)

                // Under the picture nothing needs drawing: the video item paints all of its area, and the
                // output covers the box, or the whole window in full screen.
                Rectangle {
                    anchors.fill: parent
                    visible: !videoOutput.visible || !videoOutput.showsFrames
                    color: "black"
                }

                ZentrelText {
                    objectName: "VideoFailureText"
                    visible: view.failure
                    anchors.centerIn: parent
                    width: Math.max(0, parent.width - 80)
                    text: scope.failureText
                    color: "white"
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                VideoOutput {
                    id: videoOutput
                    objectName: "VideoOutput"
                    // In full screen the same picture and controls cover the whole window.
                    parent: videoOutput.fullScreen && view.Window.contentItem ? view.Window.contentItem : videoBox
                    anchors.fill: parent
                    z: videoOutput.fullScreen ? 1000 : 0
                    visible: view.player !== null && !view.failure
                    controller: view.player ? view.player.state.videoController : null

                    Rectangle {
                        anchors.fill: parent
                        z: -2
                        visible: !videoOutput.showsFrames
                        color: "black"
                    }

                    Repeater {
                        model: scope.controls !== null ? 1 : 0

                        delegate: VideoControlLayerView {
                            anchors.fill: parent
                            controls: scope.controls
                            output: videoOutput
                        }
                    }

                    Shortcut {
                        sequence: "Escape"
                        enabled: videoOutput.fullScreen
                        onActivated: videoOutput.exitFullScreen()
                    }
                }
            }

            Item {
                id: details
                objectName: "VideoDetails"
                readonly property real sideMargin: ResponsiveExtension.context.getValueForScreenType(100, 68, 40)
                readonly property real endMargin: ResponsiveExtension.context.getValueForScreenType(50, 68, 40)
                readonly property real topMargin: ResponsiveExtension.context.getValueForScreenType(50, 40, 16)
                readonly property real bottomMargin: ResponsiveExtension.context.getValueForScreenType(30, 30, 16)
                width: column.width
                height: detailsColumn.height + details.topMargin + details.bottomMargin

                Column {
                    id: detailsColumn
                    // Left and right are the screen's own sides here, not the reading direction's.
                    x: details.sideMargin
                    y: details.topMargin
                    width: Math.max(0, details.width - details.sideMargin - details.endMargin)

                    ZentrelText {
                        objectName: "VideoTitle"
                        width: parent.width
                        text: scope.title
                        font.pixelSize: 18
                        font.weight: Font.Normal
                        color: "#4E4E56"
                        horizontalAlignment: Edge.start
                        wrapMode: Text.Wrap
                    }
                    HtmlWidget {
                        objectName: "VideoDescription"
                        width: parent.width
                        html: scope.description
                    }
                }
            }
        }
    }
}
