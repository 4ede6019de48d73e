pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Screens.Main
import Orvanta.Cubits.PackageDetails
import Orvanta.Screens.PackageDetails

// The package's answer: its name, then one numbered card per course, in one scrolling column with the
// main page margin; blank when the package has no courses.
Item {
    id: root

    required property packageDetailsState state
    readonly property screenContext screen: ResponsiveExtension.context

    PackageDetailsSections {
        id: sections
        state: root.state
    }

    Flickable {
        objectName: "packageDetailsList"
        anchors.fill: parent
        visible: !sections.blank
        contentHeight: column.height
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: root.screen.getMainScreenPaddingSize(0)
            anchors.rightMargin: root.screen.getMainScreenPaddingSize(0)
            spacing: 16

            ZentrelText {
                objectName: "packageName"
                width: parent.width
                topPadding: root.screen.getValueForScreenType(54, 56, 34)
                // Less the column's spacing before the first card.
                bottomPadding: root.screen.getValueForScreenType(34, 30, 12) - parent.spacing
                text: sections.packageName
                color: "#FF4E4E56"
                font.pixelSize: root.screen.fontLarge4X
                wrapMode: Text.Wrap
            }
            Repeater {
                model: sections.courses
                delegate: PackageCourseItem {}
            }
            Item {
                width: parent.width
                height: 200
            }
        }
    }
}
