pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.SendPractice
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// Opens the form; grey and inert once sending is closed; not there while the form is open.
ZentrelElevatedButton {
    id: root
    objectName: "OpenPracticeFormButton"

    required property practiceLook look
    required property SendPracticeCubit practice

    visible: root.look.showOpenFormButton
    text: PracticeTexts.sendText
    buttonHeight: 44
    actionAvailable: root.look.openFormEnabled
    onPressed: root.practice.showForm()
}
