pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Screens.Main

// Over a disabled course's card: the pill "اعلام عدم نیاز به دوره" and, on large and medium screens, the
// date until which the learner keeps access.
Column {
    id: root

    required property courseCard card
    readonly property screenContext screen: ResponsiveExtension.context

    objectName: "disableBadgeInfo"
    spacing: 6

    StatusLabel {
        objectName: "disableBadge"
        // At the end edge, under the application's mirroring.
        anchors.right: parent.right
        minimumWidth: root.screen.getValueForScreenType(100, 90, 90)
        text: root.card.disableBadgeText
        textColor: "#FFF64D03"
        backgroundColor: "#FFFDEDE5"
    }
    ZentrelText {
        objectName: "accessDateLine"
        // At the end edge, under the application's mirroring.
        anchors.right: parent.right
        visible: root.card.showsAccessDate(root.screen.screenType)
        text: root.card.accessDateText
        color: "#FFF46A6A"
        font.pixelSize: 12
    }
}
