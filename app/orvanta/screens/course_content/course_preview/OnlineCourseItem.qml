pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta.Screens.CourseContent.CoursePreview
import Responsive.Tools
import Zentrel.Widgets

// One online class: its title, then its session title and date with the enter button at the row's
// end; on small screens one below the other, the button at full width.
Column {
    id: root
    objectName: "OnlineCourseItem"

    required property int index
    required property string title
    required property string sessionTitle
    required property string dateText
    required property bool canEnter
    required property bool busy
    required property OnlineCourseEntriesModel entries

    readonly property bool small: ResponsiveExtension.context.isScreenSizeSmall

    // The entry's two texts.
    component TitleText: ZentrelText {
        color: Kit.textColor
        font.pixelSize: 16
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        horizontalAlignment: Edge.start
    }
    component DescriptionText: ZentrelText {
        color: "#858585"
        font.pixelSize: 14
    }

    topPadding: 16
    bottomPadding: 16
    spacing: 10

    TitleText {
        objectName: "OnlineCourseTitle"
        width: root.width
        text: root.title
    }

    GridLayout {
        width: root.width
        columns: root.small ? 1 : 2
        columnSpacing: 16
        rowSpacing: 10

        Flow {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0

            DescriptionText {
                objectName: "OnlineCourseSessionTitle"
                visible: text.length > 0
                text: root.sessionTitle
            }
            DateText {
                text: root.dateText
            }
        }
        EnterRoomButton {
            Layout.fillWidth: root.small
            Layout.preferredWidth: root.small ? -1 : 160
            Layout.alignment: Qt.AlignVCenter
            index: root.index
            canEnter: root.canEnter
            busy: root.busy
            entries: root.entries
        }
    }
}
