pragma ComponentBehavior: Bound
import QtQuick
import Responsive.Tools
import Orvanta.Screens.Main

// A package card in the size of the screen class: wide on large and medium screens, upright on small
// ones. Only its button "مشاهده بسته" acts.
Column {
    id: root

    required property packageCard card
    readonly property screenContext screen: ResponsiveExtension.context

    width: parent ? parent.width : 0

    Repeater {
        model: root.screen.isScreenSizeSmall ? 0 : 1
        delegate: PackageItemWide {
            width: root.width
            card: root.card
            cardHeight: root.screen.getValueForScreenType(290, 300, 300)
            imageWidth: root.screen.getValueForScreenType(359, 281, 281)
            imageHeight: root.screen.getValueForScreenType(179, 140, 140)
            titleLines: 2
            descriptionLines: root.screen.getValueForScreenType(4, 5, 5)
        }
    }
    Repeater {
        model: root.screen.isScreenSizeSmall ? 1 : 0
        delegate: PackageItemSmall {
            width: root.width
            card: root.card
        }
    }
}
