pragma ComponentBehavior: Bound
import QtQuick
import Responsive.Tools
import Orvanta.Screens.Main

// A course card in the size of the screen class: wide on large and medium screens, upright on small
// ones. A tap opens the course, unless it is disabled or has no id.
Column {
    id: root

    required property courseCard card
    readonly property screenContext screen: ResponsiveExtension.context

    width: parent ? parent.width : 0

    Repeater {
        model: root.screen.isScreenSizeSmall ? 0 : 1
        delegate: CourseItemWide {
            width: root.width
            card: root.card
            cardHeight: root.screen.getValueForScreenType(250, 220, 220)
            imageWidth: root.screen.getValueForScreenType(359, 281, 281)
            imageHeight: root.screen.getValueForScreenType(179, 139, 139)
        }
    }
    Repeater {
        model: root.screen.isScreenSizeSmall ? 1 : 0
        delegate: CourseItemSmall {
            width: root.width
            card: root.card
        }
    }
}
