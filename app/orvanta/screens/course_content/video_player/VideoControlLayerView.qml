pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.VideoPlayer
import Orvanta.Screens.CourseContent.VideoPlayer

// The video's control layer as drawn over the picture, bottom to top: the watermark; the control stack
// (a veil, the tap area, and while mounted the play button and the bottom band); the quality and speed
// menus; the lone preview bar of a double-tap seek; the buffering indicator; the seek indicators. What
// shows when, and every timing, is the VideoControlLayer's; this only draws it.
Item {
    id: root
    objectName: "VideoControlLayer"

    required property VideoControlLayer controls
    required property VideoOutput output
    readonly property MediaPlayer player: root.controls.controller.player

    // The bands' heights and the tap area's insets.
    readonly property int topBandHeight: 56
    readonly property int buttonRowHeight: 42
    readonly property int bottomBandHeight: 98

    // The controls are laid out left to right whatever the application's direction.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Binding {
        target: root.controls
        property: "width"
        value: root.width
    }

    HoverHandler {
        // A pointer's movement, never a finger's.
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        cursorShape: Qt.PointingHandCursor
        onPointChanged: root.controls.onMouseHover(point.position.x, point.position.y)
    }

    WaterMarkArea {
        anchors.fill: parent
        cubit: root.controls.cubit
    }

    Item {
        id: controlStack
        objectName: "VideoControlStack"
        anchors.fill: parent
        opacity: root.controls.controlsShown ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "#33000000"
        }

        MouseArea {
            id: tapArea
            objectName: "VideoTapArea"
            x: 16
            y: 16
            width: Math.max(0, parent.width - 32)
            height: Math.max(0, parent.height - 16 - 114)
            onPressed: mouse => {
                const at = tapArea.mapToItem(root, mouse.x, mouse.y);
                root.controls.tapAreaPressed(at.x, at.y);
            }
            onReleased: root.controls.tapAreaReleased()
            // The second press of a double click ends in a cancel, not a release.
            onCanceled: root.controls.tapAreaReleased()
        }

        Repeater {
            model: root.controls.mounted ? 1 : 0

            delegate: Item {
                objectName: "VideoBars"
                anchors.fill: parent

                Row {
                    objectName: "VideoCentreButtons"
                    anchors.centerIn: parent
                    spacing: 24
                    opacity: root.controls.centreButtonsShown ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 300
                        }
                    }

                    SkipPreviousButton {
                        anchors.verticalCenter: parent.verticalCenter
                        player: root.player
                    }
                    PlayPauseButton {
                        controller: root.controls.controller
                    }
                    SkipNextButton {
                        anchors.verticalCenter: parent.verticalCenter
                        player: root.player
                    }
                }

                Rectangle {
                    objectName: "VideoBottomBand"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: root.bottomBandHeight
                    color: "#CC000000"
                    opacity: root.controls.barsShown ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 300
                        }
                    }

                    Row {
                        id: buttonRow
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: root.buttonRowHeight
                        height: root.buttonRowHeight
                        spacing: 6

                        PlayerPositionText {
                            id: positionText
                            height: parent.height
                            player: root.player
                        }
                        Item {
                            width: Math.max(0, buttonRow.width - positionText.width - speedButton.width
                                            - qualityButton.width - fullscreenButton.width - 4 * buttonRow.spacing)
                            height: 1
                        }
                        SpeedOptionButton {
                            id: speedButton
                            onClicked: root.controls.onShowSpeed()
                        }
                        QualityOptionButton {
                            id: qualityButton
                            onClicked: root.controls.onShowQuality()
                        }
                        FullscreenToggleButton {
                            id: fullscreenButton
                            output: root.output
                        }
                    }

                    PlayerSeekBar {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.bottom: parent.bottom
                        height: root.buttonRowHeight
                        player: root.player
                        onSeekStarted: root.controls.seekBarPressed()
                        onSeekEnded: root.controls.seekBarReleased()
                    }
                }
            }
        }
    }

    QualityMenuPanel {
        anchors.fill: parent
        controls: root.controls
        enabled: root.controls.qualityMenuShown
        opacity: root.controls.qualityMenuShown ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }

    SpeedMenuPanel {
        anchors.fill: parent
        controls: root.controls
        enabled: root.controls.speedMenuShown
        opacity: root.controls.speedMenuShown ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }

    // In the place of the bottom band: a band of the top band's height, a button row's height above the
    // bottom, that seeks as the full bar does.
    Item {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.buttonRowHeight
        height: root.topBandHeight

        Repeater {
            model: root.controls.previewBarShown ? 1 : 0

            delegate: PlayerSeekBar {
                objectName: "VideoPreviewBar"
                anchors.fill: parent
                player: root.player
                preview: true
                previewAmount: root.controls.previewAmount
            }
        }
    }

    KitSpinner {
        id: bufferingIndicator
        objectName: "VideoBufferingIndicator"
        x: (root.width - width) / 2
        y: (root.topBandHeight + root.height - root.bottomBandHeight - height) / 2
        width: 48
        height: 48
        color: "white"
        strokeWidth: 4
        opacity: root.controls.buffering ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }

    Row {
        objectName: "VideoSeekIndicators"
        anchors.fill: parent
        visible: root.controls.backwardMounted || root.controls.forwardMounted

        Item {
            width: root.width / 3
            height: root.height

            SeekBackwardIndicator {
                anchors.fill: parent
                visible: root.controls.backwardMounted
                amountText: root.controls.backwardText
                hiding: root.controls.backwardHiding
                onStepPressed: root.controls.indicatorPressed(false)
            }
        }
        Item {
            width: root.width / 3
            height: root.height
        }
        Item {
            width: root.width / 3
            height: root.height

            SeekForwardIndicator {
                anchors.fill: parent
                visible: root.controls.forwardMounted
                amountText: root.controls.forwardText
                hiding: root.controls.forwardHiding
                onStepPressed: root.controls.indicatorPressed(true)
            }
        }
    }
}
