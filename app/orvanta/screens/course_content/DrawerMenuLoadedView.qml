pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent

// The loaded session list: an empty header, then the sessions in the rest of the panel.
Item {
    id: root

    required property CourseContentCubit cubit

    // HeaderDrawer: an element of no size.
    Item {
        id: headerDrawer
        width: parent.width
        height: 0
    }

    CoursesListExpanded {
        anchors.top: headerDrawer.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        cubit: root.cubit
    }
}
