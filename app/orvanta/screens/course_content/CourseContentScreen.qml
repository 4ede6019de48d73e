pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent

// The page of "/course_content/:course_content_id": it owns the course's state holder, made with the
// route's course id and closed with the page, and shows the page frame.
Item {
    id: page
    objectName: "CourseContentScreen"

    // Set by the router: {"course_content_id": "<id>"}.
    property var routeParameters: ({})

    Component.onDestruction: courseContentCubit.close()

    CourseContentScaffold {
        anchors.fill: parent
        cubit: courseContentCubit
    }

    // Last, so that it goes last: a page's children are deleted in the order they were made, and the
    // frame reads the holder until it is gone.
    CourseContentCubit {
        id: courseContentCubit
        courseId: page.routeParameters.course_content_id ?? ""
    }
}
