pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.SendPractice
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// Closes and empties the form (nothing while it is being sent).
ZentrelOutlinedButton {
    id: root
    objectName: "CancelButton"

    required property SendPracticeCubit practice

    text: PracticeTexts.cancelText
    buttonHeight: 44
    onPressed: root.practice.closeForm()
}
