pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.CourseContent
import Zentrel.Widgets

// The course's title once it is loaded: at the start edge, at most two lines, smaller where it does not
// fit.
ZentrelText {
    id: root
    objectName: "CourseContentTitle"

    required property CourseContentCubit cubit
    readonly property courseContentState current: cubit.state

    text: current.courseTitle
    color: "white"
    font.pixelSize: 16
    minimumPixelSize: 10
    fontSizeMode: Text.Fit
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    horizontalAlignment: Edge.start
    verticalAlignment: Text.AlignVCenter
}
