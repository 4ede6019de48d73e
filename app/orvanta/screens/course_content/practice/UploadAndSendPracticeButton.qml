pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.SendPractice
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// Uploads the file and submits the homework; spins while that runs.
ZentrelElevatedButton {
    id: root
    objectName: "UploadAndSendPracticeButton"

    required property practiceLook look
    required property SendPracticeCubit practice

    text: PracticeTexts.sendText
    buttonHeight: 44
    isLoadingMode: root.look.sending
    onPressed: root.practice.uploadFileAndSendPractice()
}
