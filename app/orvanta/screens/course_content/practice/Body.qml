pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta.Cubits.SendPractice
import Orvanta.Screens.CourseContent.Practice
import Responsive.Tools

// The start block's content: "start the homework" and the deadline, with the form's button at the row's
// end (below them on small screens).
GridLayout {
    id: root

    required property practiceLook look
    required property SendPracticeCubit practice

    columns: ResponsiveExtension.context.isScreenSizeSmall ? 1 : 2
    columnSpacing: 16
    rowSpacing: 12

    Column {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 8

        StartPracticeText {
            width: parent.width
            look: root.look
        }
        ExpireDateText {
            width: parent.width
            look: root.look
        }
    }
    OpenPracticeFormButton {
        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: 160
        look: root.look
        practice: root.practice
    }
}
