pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.Dashboard
import QtQuick.Controls.Material
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Screens.Main

// The dashboard's answer: the packages, then the courses, in one scrolling column with the main page
// margin; only the empty text when the learner has bought nothing.
Item {
    id: root

    required property dashboardState state
    readonly property screenContext screen: ResponsiveExtension.context

    DashboardSections {
        id: sections
        state: root.state
    }

    ZentrelText {
        objectName: "dashboardEmptyText"
        anchors.centerIn: parent
        visible: sections.empty
        text: sections.emptyText
        color: "#DD000000"
        font.pixelSize: root.screen.fontLarge
    }

    Flickable {
        objectName: "dashboardList"
        anchors.fill: parent
        visible: !sections.empty
        contentHeight: column.height
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: root.screen.getMainScreenPaddingSize(0)
            anchors.rightMargin: root.screen.getMainScreenPaddingSize(0)
            spacing: 16

            Column {
                objectName: "packagesListView"
                width: parent.width
                visible: sections.hasPackages
                spacing: 16

                PageTitleSection {
                    objectName: "packagesTitle"
                    width: parent.width
                    title: sections.packagesTitle
                }
                Repeater {
                    model: sections.packages
                    delegate: PackageItem {}
                }
            }
            Column {
                objectName: "coursesListView"
                width: parent.width
                visible: sections.hasCourses
                spacing: 16

                PageTitleSection {
                    objectName: "coursesTitle"
                    width: parent.width
                    title: sections.coursesTitle
                }
                Repeater {
                    model: sections.courses
                    delegate: CourseItem {}
                }
            }
            Item {
                width: parent.width
                height: 200
            }
        }
    }
}
