pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent

// The session list beside the content on wide windows; it lives as long as the panel shows.
Item {
    id: root

    required property CourseContentCubit cubit

    Repeater {
        model: Number(root.visible)

        DrawerMenu {
            width: root.width
            height: root.height
            cubit: root.cubit
        }
    }
}
