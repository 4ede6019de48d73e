pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// One session tile: its number in a circle, its title and the arrow; expanded, the session's file rows.
Item {
    id: root
    objectName: "ExpansionTileCardItem"

    required property int index
    required property string number
    required property string title
    required property bool expanded
    required property SessionFilesModel files
    required property SessionListModel sessions

    height: SessionListLook.tileHeight(root.expanded, root.files.count)

    T.AbstractButton {
        id: header
        objectName: "ExpansionTileHeader"
        width: root.width
        height: SessionListLook.headerHeight
        padding: 0
        onClicked: root.sessions.toggle(root.index)

        background: Rectangle {
            color: SessionListLook.panel

            Ripple {
                width: parent.width
                height: parent.height
                pressed: header.pressed
                anchor: header
                active: header.down || header.visualFocus
                color: Qt.rgba(1, 1, 1, 0.12)
            }
        }

        // The content sits in the button itself: no ids in a deferred content item.
        Item {
            anchors.fill: parent

            Rectangle {
                id: circle
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                // Round for short numbers, longer for long ones.
                width: Math.max(26, numberText.implicitWidth + 12)
                height: 26
                radius: 13
                color: "transparent"
                border.width: 1
                border.color: "white"

                ZentrelText {
                    id: numberText
                    anchors.centerIn: parent
                    text: root.number
                    color: "white"
                    font.pixelSize: 12
                }
            }

            ZentrelText {
                id: titleText
                objectName: "ExpansionTileTitle"
                anchors.left: circle.right
                anchors.leftMargin: 12
                anchors.right: arrow.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                // Two lines; a longer title gets a smaller font.
                height: 44
                text: root.title
                color: "white"
                font.pixelSize: 14
                minimumPixelSize: 10
                fontSizeMode: Text.Fit
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Edge.start
            }

            Image {
                id: arrow
                objectName: "ExpansionTileArrow"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 20
                sourceSize.width: 60
                sourceSize.height: 80
                fillMode: Image.PreserveAspectFit
                source: AppAssets.tinted("expansion_arrow_icon.png", "white")
                rotation: SessionListLook.arrowRotation(root.expanded)

                Behavior on rotation {
                    NumberAnimation {
                        duration: SessionListLook.arrowTurnMs
                    }
                }
            }
        }
    }

    Column {
        objectName: "ExpansionTileChildren"
        y: header.height
        width: root.width
        visible: root.expanded

        Repeater {
            // Rows only while the tile is open: a long course would otherwise make every session's rows,
            // unseen, as its tiles scroll into view.
            model: root.expanded ? root.files : null

            ExpansionSubsetItem {
                width: root.width
                files: root.files
            }
        }
    }

    // The faint line between tiles.
    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.08)
    }
}
