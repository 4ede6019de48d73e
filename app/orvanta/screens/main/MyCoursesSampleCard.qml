pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Screens.Main

// One placeholder row of the my-courses page: a tap area around a fixed sample card in the size of the
// screen class. A tap opens the course content route's own pattern.
T.AbstractButton {
    id: root

    readonly property screenContext screen: ResponsiveExtension.context
    readonly property bool small: screen.isScreenSizeSmall
    readonly property real pictureWidth: screen.getValueForScreenType(251, 160, width)
    readonly property real pictureHeight: small ? width / 1.75 : screen.getValueForScreenType(143, 90, 0)

    objectName: "myCoursesSampleCard"
    hoverEnabled: false
    topPadding: screen.getValueForScreenType(30, 30, 16)
    bottomPadding: screen.getValueForScreenType(33, 28, 15)
    implicitHeight: topPadding + bottomPadding + (small ? picture.height + 12 + texts.implicitHeight
                                                        : Math.max(pictureHeight, texts.implicitHeight))
    onClicked: MainShell.openSampleCourse()

    background: Rectangle {
        color: root.pressed ? "#05000000" : "transparent"
    }

    contentItem: Item {}

    Rectangle {
        id: picture
        objectName: "myCoursesSamplePicture"
        anchors.top: parent.top
        anchors.topMargin: root.topPadding
        anchors.left: parent.left
        width: root.pictureWidth
        height: root.pictureHeight
        radius: 4
        color: "#FFE3F2F2"

        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.6
            height: width
            sourceSize.width: 192
            sourceSize.height: 192
            source: AppAssets.image(MyCoursesSample.picture)
        }
    }
    Column {
        id: texts
        anchors.top: root.small ? picture.bottom : parent.top
        anchors.topMargin: root.small ? 12 : root.topPadding
        anchors.left: root.small ? parent.left : picture.right
        anchors.leftMargin: root.small ? 0 : 16
        anchors.right: parent.right
        spacing: 8

        Row {
            width: parent.width
            spacing: 8

            ZentrelText {
                width: parent.width - label.width - parent.spacing
                text: MyCoursesSample.title
                font.pixelSize: root.screen.getValueForScreenType(16, 14, 14)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            StatusLabel {
                id: label
            }
        }
        ZentrelText {
            width: parent.width
            text: MyCoursesSample.subtitle
            color: "#FF858585"
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Row {
            width: parent.width
            spacing: 6

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                sourceSize.width: 36
                sourceSize.height: 36
                source: AppAssets.image("course_item_profile.png")
            }
            ZentrelText {
                anchors.verticalCenter: parent.verticalCenter
                text: MyCoursesSample.teacher
                color: "#FF858585"
                font.pixelSize: 13
            }
            Item {
                width: 10
                height: 1
            }
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                sourceSize.width: 36
                sourceSize.height: 36
                source: AppAssets.image("course_item_date.png")
            }
            ZentrelText {
                anchors.verticalCenter: parent.verticalCenter
                text: MyCoursesSample.startDate
                color: "#FF858585"
                font.pixelSize: 13
            }
        }
    }
}
