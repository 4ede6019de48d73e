pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent

// The dark session list panel, in the side panel and in the drawer; it shows the sessions once the course
// is loaded.
Rectangle {
    id: root
    objectName: "course_content_drawer_menu"

    required property CourseContentCubit cubit
    readonly property courseContentState current: cubit.state

    color: SessionListLook.panel

    Repeater {
        model: Number(root.current.isLoaded)

        DrawerMenuLoadedView {
            width: root.width
            height: root.height
            cubit: root.cubit
        }
    }
}
