pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Orvanta.Cubits.CourseContent
import Orvanta.Screens.CourseContent

// The course's sessions as expandable tiles, then 200 px of empty space. Tiles are made as they scroll
// into view, so a long course scrolls smoothly. When a session is expanded the list brings it to the top
// in 1 s.
ListView {
    id: root
    objectName: "CoursesListExpanded"

    required property CourseContentCubit cubit

    clip: true
    boundsBehavior: AppTheme.boundsBehavior
    // The empty space after the last session.
    bottomMargin: SessionListLook.endSpace
    reuseItems: false
    // No current tile: the list neither marks one nor keeps one made when it scrolls out of view.
    currentIndex: -1

    model: SessionListModel {
        id: sessionModel
        cubit: root.cubit
    }

    delegate: ExpansionTileCardItem {
        width: root.width
        sessions: sessionModel
    }

    ScrollBar.vertical: ScrollBar {}

    NumberAnimation {
        id: scroll
        objectName: "CoursesListScroll"

        // The tile being brought to the top.
        property int row: -1

        target: root
        property: "contentY"
        duration: SessionListLook.scrollMs
        // From linear to easing out.
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.35, 0.91, 0.33, 0.97, 1, 1]
        // The list only estimates where tiles it has not made yet lie, and corrects itself as it makes
        // them on the way: at the end the tile is put exactly in place.
        onFinished: root.positionViewAtIndex(row, ListView.Beginning)
    }

    // Starts once the state that expanded the tile has been delivered too: the tile's new height counts.
    function scrollTo(row: int) {
        scroll.stop();
        const from = root.contentY;
        root.forceLayout();
        root.positionViewAtIndex(row, ListView.Beginning);
        const to = root.contentY;
        root.contentY = from;
        scroll.row = row;
        scroll.from = from;
        scroll.to = to;
        scroll.start();
    }

    Timer {
        id: deferredScroll

        property int row: -1

        interval: 0
        onTriggered: root.scrollTo(row)
    }

    Connections {
        target: sessionModel
        function onScrollRequested(row: int) {
            deferredScroll.row = row;
            deferredScroll.restart();
        }
    }
}
