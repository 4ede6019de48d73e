pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// The teal app bar: the back button, then the course's title in the rest of the width.
Rectangle {
    id: root
    objectName: "CourseContentAppBar"

    required property CourseContentCubit cubit

    color: AppTheme.primary

    BackPressButton {
        id: back
        objectName: "CourseContentBackButton"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }

    CourseContentTitle {
        anchors.left: back.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 16
        height: parent.height
        cubit: root.cubit
    }
}
