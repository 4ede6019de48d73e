pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent.FileViews
import Zentrel.Widgets

// A file to download: its picture, its title and the download button, then its note. A press downloads
// the file and marks it read.
Flickable {
    id: root
    objectName: "DownloadFileView"

    required property CourseContentCubit cubit
    readonly property selectedFileTexts file: viewModel.file

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: AppTheme.boundsBehavior
    ScrollBar.vertical: ScrollBar {}

    DownloadFileViewModel {
        id: viewModel
        objectName: "DownloadFileViewModel"
        cubit: root.cubit
    }

    Column {
        id: column
        x: 24
        width: root.width - 48
        topPadding: 24
        spacing: 16

        Row {
            width: parent.width
            spacing: 16

            Image {
                id: picture
                width: 56
                height: 56
                sourceSize.width: 112
                sourceSize.height: 112
                fillMode: Image.PreserveAspectFit
                source: FileViewTexts.downloadFilePicture
            }
            Column {
                width: parent.width - picture.width - parent.spacing
                spacing: 8

                FileTitleText {
                    width: parent.width
                    text: root.file.title
                }
                DownloadLink {
                    objectName: "DownloadFileButton"
                    // At the start edge, under the title (mirrored with the layout).
                    anchors.left: parent.left
                    onClicked: viewModel.download()
                }
            }
        }
        HtmlWidget {
            objectName: "DownloadFileNote"
            width: parent.width
            html: root.file.note
        }
        Item {
            width: parent.width
            height: root.Window.height * FileViewTexts.endSpaceShare
        }
    }
}
