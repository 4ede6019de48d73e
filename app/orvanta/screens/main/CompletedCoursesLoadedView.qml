pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CompletedCourses
import QtQuick.Controls.Material
import Responsive.Tools
import Orvanta.Screens.Main

// The completed courses: the title, then one card per course with a separator between two cards, in one
// scrolling list with the main page margin.
Item {
    id: root

    required property completedCoursesState state
    readonly property screenContext screen: ResponsiveExtension.context

    CompletedCoursesSections {
        id: sections
        state: root.state
    }

    Flickable {
        objectName: "completedCoursesList"
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: root.screen.getMainScreenPaddingSize(0)
            anchors.rightMargin: root.screen.getMainScreenPaddingSize(0)

            PageTitleSection {
                objectName: "completedCoursesTitle"
                width: parent.width
                title: sections.title
            }
            Repeater {
                model: sections.courses
                delegate: Column {
                    id: row

                    required property courseCard card
                    required property int index

                    width: column.width
                    spacing: 16
                    topPadding: index > 0 ? 16 : 0
                    bottomPadding: 16

                    CourseSeparatorDivider {
                        objectName: "courseSeparator"
                        width: row.width
                        visible: row.index > 0
                    }
                    CourseItem {
                        card: row.card
                    }
                }
            }
        }
    }
}
