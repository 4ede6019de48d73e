pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Responsive.Tools
import Orvanta.Screens.Main

// The page of "/main/my_courses", which no data feeds: its title and nine copies of the sample card,
// with a separator between two cards.
Page {
    id: page
    objectName: "MyCoursesPage"

    readonly property screenContext screen: ResponsiveExtension.context
    readonly property real margin: screen.getMainScreenPaddingSize(0)

    background: Rectangle {
        color: "#FFFAFAFC"
    }

    ListView {
        objectName: "myCoursesList"
        anchors.fill: parent
        clip: true
        model: MyCoursesSample.cardCount
        ScrollBar.vertical: ScrollBar {}

        header: PageTitleSection {
            x: page.margin
            width: page.width - 2 * page.margin
            title: MyCoursesSample.pageTitle
        }
        delegate: Column {
            id: row

            required property int index

            x: page.margin
            width: page.width - 2 * page.margin

            CourseSeparatorDivider {
                width: row.width
                visible: row.index > 0
            }
            MyCoursesSampleCard {
                width: row.width
            }
        }
    }
}
