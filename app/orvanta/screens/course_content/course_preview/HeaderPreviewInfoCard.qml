pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.CoursePreview
import Responsive.Tools
import Zentrel.Widgets

// The course's card: its banner and, beside it (above it on small screens), its title, package title
// and teachers; banner and texts share the width equally beside each other.
Rectangle {
    id: root
    objectName: "HeaderPreviewInfoCard"

    required property coursePreviewHeader header
    required property TeacherListModel teachers

    readonly property bool small: ResponsiveExtension.context.isScreenSizeSmall
    readonly property real innerWidth: width - 32

    // The card's two title lines.
    component TitleText: ZentrelText {
        color: Kit.textColor
        font.pixelSize: 20
        font.weight: Font.Bold
        wrapMode: Text.Wrap
        horizontalAlignment: Edge.start
    }
    component DescriptionText: ZentrelText {
        color: "#858585"
        font.pixelSize: 15
        wrapMode: Text.Wrap
        horizontalAlignment: Edge.start
    }

    implicitHeight: layout.implicitHeight + 32
    radius: 8
    color: "white"
    border.width: 1
    border.color: "#E6E6E6"

    Grid {
        id: layout
        x: 16
        y: 16
        width: root.innerWidth
        columns: root.small ? 1 : 2
        columnSpacing: 24
        rowSpacing: 16

        readonly property real cellWidth: root.small ? width : (width - columnSpacing) / 2

        Item {
            width: layout.cellWidth
            height: banner.height

            BannerImage {
                id: banner
                anchors.left: parent.left
                width: root.ResponsiveExtension.context.isScreenSizeLarge
                       ? Math.min(CoursePreviewTexts.largeBannerWidth, parent.width) : parent.width
                address: root.header.image
            }
        }
        Column {
            width: layout.cellWidth
            spacing: 8

            TitleText {
                objectName: "CoursePreviewTitle"
                width: parent.width
                text: root.header.title
            }
            DescriptionText {
                objectName: "CoursePreviewPackageTitle"
                width: parent.width
                visible: text.length > 0
                text: root.header.packageTitle
            }
            TeacherList {
                width: parent.width
                teachers: root.teachers
            }
        }
    }
}
