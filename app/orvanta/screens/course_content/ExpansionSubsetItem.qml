pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// One file row: its picture and title; marked while it is the selected file or under the pointer, the
// mark changing in 100 ms. A tap selects the file.
T.AbstractButton {
    id: root
    objectName: "ExpansionSubsetItem"

    required property int index
    required property string title
    required property url picture
    required property bool selected
    required property SessionFilesModel files

    readonly property rowMark mark: SessionListLook.rowMark(root.selected, root.hovered)

    implicitHeight: SessionListLook.rowHeight
    padding: 0
    hoverEnabled: true
    onClicked: root.files.select(root.index)

    background: Rectangle {
        objectName: "ExpansionSubsetItemBackground"
        color: root.mark.background

        Behavior on color {
            ColorAnimation {
                duration: SessionListLook.markChangeMs
            }
        }

        // The line along the start edge.
        Rectangle {
            objectName: "ExpansionSubsetItemLine"
            anchors.left: parent.left
            width: root.mark.lineWidth
            height: parent.height
            color: root.mark.lineColor

            Behavior on width {
                NumberAnimation {
                    duration: SessionListLook.markChangeMs
                }
            }
            Behavior on color {
                ColorAnimation {
                    duration: SessionListLook.markChangeMs
                }
            }
        }

        Ripple {
            width: parent.width
            height: parent.height
            pressed: root.pressed
            anchor: root
            active: root.down || root.visualFocus
            color: Qt.rgba(1, 1, 1, 0.12)
        }
    }

    // The content sits in the button itself: no ids in a deferred content item.
    Item {
        anchors.fill: parent

        Image {
            id: picture
            objectName: "ExpansionSubsetItemIcon"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.top: parent.top
            anchors.topMargin: 12
            width: 20
            height: 20
            sourceSize.width: 40
            sourceSize.height: 40
            fillMode: Image.PreserveAspectFit
            source: root.picture
        }

        ZentrelText {
            objectName: "ExpansionSubsetItemTitle"
            anchors.left: picture.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            anchors.topMargin: 8
            // Two lines; a longer title gets a smaller font.
            height: 40
            text: root.title
            color: "white"
            font.pixelSize: 13
            minimumPixelSize: 9
            fontSizeMode: Text.Fit
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Edge.start
            verticalAlignment: Text.AlignTop
        }
    }
}
