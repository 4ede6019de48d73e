pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// An item that has no view: a white area saying "soon".
Rectangle {
    objectName: "NothingView"
    color: "white"

    ZentrelText {
        anchors.centerIn: parent
        text: CourseContentTexts.nothingText
        color: AppTheme.primary
        font.pixelSize: 16
    }
}
