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

    Flickable {
        objectName: "myCoursesList"
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: page.margin
            anchors.rightMargin: page.margin

            PageTitleSection {
                width: parent.width
                title: MyCoursesSample.pageTitle
            }
            Repeater {
                model: MyCoursesSample.cardCount
                delegate: Column {
                    id: row

                    required property int index

                    width: column.width

                    CourseSeparatorDivider {
                        objectName: "courseSeparator"
                        width: row.width
                        visible: row.index > 0
                    }
                    MyCoursesSampleCard {
                        width: row.width
                    }
                }
            }
        }
    }
}
