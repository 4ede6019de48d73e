pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.SendPractice
import Orvanta.Screens.CourseContent.Practice

// The form: the description, the file and, at the row's end, cancel and send.
Column {
    id: root
    objectName: "PracticeForm"

    required property practiceLook look
    required property SendPracticeCubit practice

    spacing: 12

    DescriptionTitleText {
        width: root.width
    }
    DescriptionTextField {
        width: root.width
        practice: root.practice
    }
    FilePickerUploader {
        width: root.width
        look: root.look
        practice: root.practice
    }
    Item {
        width: root.width
        height: buttons.height

        Row {
            id: buttons
            anchors.right: parent.right
            spacing: 12

            CancelButton {
                width: 120
                practice: root.practice
            }
            UploadAndSendPracticeButton {
                width: 160
                look: root.look
                practice: root.practice
            }
        }
    }
}
