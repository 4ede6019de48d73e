pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Orvanta.Routes
import Orvanta.Screens.CourseContent.CoursePreview

// The loaded course with no file selected: the header card (banner, title, package, teachers), then
// the course's online classes, each followed by a line, then an empty space.
ListView {
    id: root
    objectName: "CoursePreviewView"

    required property CourseContentCubit cubit
    readonly property coursePreviewHeader previewHeader: preview.header

    clip: true
    boundsBehavior: AppTheme.boundsBehavior
    ScrollBar.vertical: ScrollBar {}

    CoursePreviewModel {
        id: preview
        objectName: "CoursePreviewModel"
        cubit: root.cubit
    }

    model: preview.entries

    header: Column {
        width: root.width
        topPadding: 24
        spacing: 24

        HeaderPreviewInfoCard {
            x: 24
            width: root.width - 48
            header: root.previewHeader
            teachers: preview.teachers
        }
        OnlineCourseListTitle {
            x: 24
            width: root.width - 48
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
        width: root.width - 48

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
        width: root.width
        height: CoursePreviewTexts.endSpace
    }
}
