pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.CoursePreview
import Responsive.Tools

// The course's teachers: two to a row on large screens, one below the other otherwise; only as tall as
// they need.
Grid {
    id: root
    objectName: "TeacherList"

    required property TeacherListModel teachers

    columns: ResponsiveExtension.context.isScreenSizeLarge ? 2 : 1
    columnSpacing: 16
    rowSpacing: 12
    topPadding: root.teachers.count > 0 ? 8 : 0

    Repeater {
        model: root.teachers

        TeacherItem {
            width: (root.width - (root.columns - 1) * root.columnSpacing) / root.columns
        }
    }
}
