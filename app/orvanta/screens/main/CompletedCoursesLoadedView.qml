pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Routes
import QtQuick.Controls.Material
import Responsive.Tools
import Orvanta.Screens.Main

// The completed courses: the title, then one card per course with a separator between two cards, in one
// scrolling list with the main page margin.
ListView {
    id: root

    required property completedCoursesState state
    readonly property screenContext screen: ResponsiveExtension.context
    readonly property real margin: screen.getMainScreenPaddingSize(0)

    objectName: "completedCoursesList"
    clip: true
    model: sections.courses
    ScrollBar.vertical: ScrollBar {}

    CompletedCoursesSections {
        id: sections
        state: root.state
    }

    header: PageTitleSection {
        objectName: "completedCoursesTitle"
        x: root.margin
        width: root.width - 2 * root.margin
        title: sections.title
    }
    delegate: Column {
        id: row

        required property courseCard card
        required property int index

        x: root.margin
        width: root.width - 2 * root.margin

        CourseSeparatorDivider {
            width: row.width
            visible: row.index > 0
        }
        CourseItem {
            card: row.card
        }
    }
}
