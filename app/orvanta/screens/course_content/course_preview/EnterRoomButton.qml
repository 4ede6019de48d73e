pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.CoursePreview
import Zentrel.Widgets

// "Enter the class": spins while this entry's room is being asked for; grey and inert when the entry
// cannot be entered.
ZentrelOutlinedButton {
    id: root
    objectName: "EnterRoomButton"

    required property int index
    required property bool canEnter
    required property bool busy
    required property OnlineCourseEntriesModel entries

    text: CoursePreviewTexts.enterRoomText
    buttonHeight: 40
    isLoadingMode: root.busy
    actionAvailable: root.canEnter
    onPressed: root.entries.enter(root.index)
}
