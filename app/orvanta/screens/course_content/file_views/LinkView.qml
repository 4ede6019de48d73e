pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Zentrel.Widgets
import Orvanta.Screens.CourseContent.FileViews

// A link: its title and its three HTML texts (note, link description, description), whose links open in
// the browser. The link is marked read on the first change of state after the view shows.
Flickable {
    id: root
    objectName: "LinkView"

    required property CourseContentCubit cubit
    readonly property selectedFileTexts file: viewModel.file

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: AppTheme.boundsBehavior
    ScrollBar.vertical: ScrollBar {}

    LinkViewModel {
        id: viewModel
        objectName: "LinkViewModel"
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
            objectName: "LinkNote"
            width: parent.width
            html: root.file.note
        }
        HtmlWidget {
            objectName: "LinkDescription"
            width: parent.width
            html: root.file.linkDescription
        }
        HtmlWidget {
            objectName: "LinkFileDescription"
            width: parent.width
            html: root.file.description
        }
        Item {
            width: parent.width
            height: root.Window.height * FileViewTexts.endSpaceShare
        }
    }
}
