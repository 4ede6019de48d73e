pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Zentrel.Widgets
import Orvanta.Screens.CourseContent.CoursePreview

// The loaded course with no file selected: the header card (banner, title, package, teachers), then
// the course's online classes, each followed by a line, then an empty space. A column rather than a
// list view: a course has a handful of classes, and a list's header and footer cannot be bound
// components here.
Flickable {
    id: root
    objectName: "CoursePreviewView"

    required property CourseContentCubit cubit
    readonly property coursePreviewHeader previewHeader: preview.header

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: AppTheme.boundsBehavior
    ScrollBar.vertical: ScrollBar {}

    CoursePreviewModel {
        id: preview
        objectName: "CoursePreviewModel"
        cubit: root.cubit
    }

    Column {
        id: column
        objectName: "CoursePreviewList"
        x: 24
        width: root.width - 48
        topPadding: 24
        spacing: 24

        HeaderPreviewInfoCard {
            width: parent.width
            header: root.previewHeader
            teachers: preview.teachers
        }
        OnlineCourseListTitle {
            width: parent.width
            visible: root.previewHeader.hasOnlineCourses
            text: root.previewHeader.onlineCourseListTitle
        }
        Column {
            width: parent.width

            Repeater {
                model: preview.entries

                delegate: Column {
                    id: entry

                    required property int index
                    required property string title
                    required property string sessionTitle
                    required property string dateText
                    required property bool canEnter
                    required property bool busy

                    width: column.width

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
            }
        }
        Item {
            width: parent.width
            height: CoursePreviewTexts.endSpace
        }
    }
}
