pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Orvanta.Cubits.SendPractice
import Zentrel.Widgets
import Orvanta.Screens.CourseContent.FileViews
import Orvanta.Screens.CourseContent.Practice

// A homework item: the assignment and its file, the start block with the deadline and the form's
// button, the form, the score, the resend mark and the teacher's comment.
Flickable {
    id: root
    objectName: "PracticeView"

    required property CourseContentCubit cubit
    readonly property practiceLook look: viewModel.look
    readonly property SendPracticeCubit practice: viewModel.practice

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: AppTheme.boundsBehavior
    ScrollBar.vertical: ScrollBar {}

    PracticeViewModel {
        id: viewModel
        objectName: "PracticeViewModel"
        cubit: root.cubit
    }

    Column {
        id: column
        x: 24
        width: root.width - 48
        topPadding: 24
        spacing: 16

        HtmlWidget {
            objectName: "PracticeDescription"
            width: parent.width
            html: root.look.description
        }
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
                    text: root.look.title
                }
                DownloadLink {
                    objectName: "PracticeDownloadButton"
                    // At the start edge, under the title (mirrored with the layout).
                    anchors.left: parent.left
                    onClicked: viewModel.downloadAttachment()
                }
            }
        }
        Separator {
            width: parent.width
        }
        PracticeEndDateStartAction {
            width: parent.width
            visible: root.look.showStartBlock
            look: root.look
            practice: root.practice
        }
        Separator {
            width: parent.width
            visible: root.look.showStartBlock
        }
        // Made anew at every opening: the description field starts empty.
        Repeater {
            model: Number(root.look.showForm)

            PracticeForm {
                width: column.width
                look: root.look
                practice: root.practice
            }
        }
        PracticeScore {
            width: parent.width
            visible: root.look.showScore
            look: root.look
        }
        PracticeNeededAgain {
            width: parent.width
            visible: root.look.showNeededAgain
        }
        PracticeTeacherDescription {
            width: parent.width
            visible: root.look.showTeacherDescription
            look: root.look
        }
        Item {
            width: parent.width
            height: root.Window.height * FileViewTexts.endSpaceShare
        }
    }
}
