pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// The description field's label.
ZentrelText {
    objectName: "DescriptionTitleText"
    text: PracticeTexts.descriptionLabel
    color: Kit.textColor
    font.pixelSize: 15
    font.weight: Font.DemiBold
    horizontalAlignment: Edge.start
}
