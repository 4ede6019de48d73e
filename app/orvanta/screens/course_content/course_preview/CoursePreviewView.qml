pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Orvanta.Routes
import Orvanta.Screens.CourseContent.CoursePreview

// The loaded course with no file selected: the header card (banner, title, package, teachers), then
// the course's online classes, each followed by a line, then an empty space. The list stands inside a
// plain root: as the root of a file made by the content area, its bound header, delegate and footer
// would not be made.
Item {
    id: root
    objectName: "CoursePreviewView"

    required property CourseContentCubit cubit
    readonly property coursePreviewHeader previewHeader: preview.header

    CoursePreviewModel {
        id: preview
        objectName: "CoursePreviewModel"
        cubit: root.cubit
    }

    ListView {
        id: list
        objectName: "CoursePreviewList"
        anchors.fill: parent
        clip: true
        boundsBehavior: AppTheme.boundsBehavior
        ScrollBar.vertical: ScrollBar {}

        model: preview.entries

        header: Column {
            width: list.width
            topPadding: 24
            spacing: 24

            HeaderPreviewInfoCard {
                x: 24
                width: list.width - 48
                header: root.previewHeader
                teachers: preview.teachers
            }
            OnlineCourseListTitle {
                x: 24
                width: list.width - 48
                visible: root.previewHeader.hasOnlineCourses
                text: root.previewHeader.onlineCourseListTitle
            }
        }

        delegate: Column {
            id: entry

            required property int index
            required property string title
            required property string sessionTitle
            required property string dateText
            required property bool canEnter
            required property bool busy

            x: 24
            width: list.width - 48

            OnlineCourseItem {
                width: parent.width
                index: entry.index
                title: entry.title
                sessionTitle: entry.sessionTitle
                dateText: entry.dateText
                canEnter: entry.canEnter
                busy: entry.busy
                entries: preview.entries
            }
            OnlineCourseSeparator {
                width: parent.width
            }
        }

        footer: Item {
            width: list.width
            height: CoursePreviewTexts.endSpace
        }
    }
}
