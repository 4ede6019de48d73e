pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Zentrel.Widgets
import Orvanta.Screens.CourseContent.CoursePreview
import Orvanta.Screens.CourseContent.FileViews

// An online-class file: its title and description, then the class itself as one entry between two
// lines. Entering the class also marks the file read, unless it is done.
Flickable {
    id: root
    objectName: "OnlineCourseView"

    required property CourseContentCubit cubit
    readonly property selectedFileTexts file: selected.file

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: AppTheme.boundsBehavior
    ScrollBar.vertical: ScrollBar {}

    SelectedFileModel {
        id: selected
        cubit: root.cubit
    }
    OnlineCourseEntriesModel {
        id: classEntries
        objectName: "OnlineCourseEntries"
        source: OnlineCourseEntriesModel.SelectedFile
        cubit: root.cubit
    }

    Column {
        id: column
        x: 24
        width: root.width - 48
        topPadding: 24
        spacing: 16

        FileTitleText {
            width: parent.width
            text: root.file.title
        }
        HtmlWidget {
            objectName: "OnlineCourseDescription"
            width: parent.width
            html: root.file.description
        }
        OnlineCourseSeparator {
            width: parent.width
        }
        Repeater {
            model: classEntries

            OnlineCourseItem {
                width: column.width
                entries: classEntries
            }
        }
        OnlineCourseSeparator {
            width: parent.width
        }
        Item {
            width: parent.width
            height: root.Window.height * FileViewTexts.endSpaceShare
        }
    }
}
