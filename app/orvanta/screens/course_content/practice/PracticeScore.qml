pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// The score out of 100: in the primary colour from 50, red below.
Row {
    id: root
    objectName: "PracticeScore"

    required property practiceLook look

    spacing: 8

    ZentrelText {
        text: PracticeTexts.scoreLabel
        color: Kit.textColor
        font.pixelSize: 16
    }
    ZentrelText {
        objectName: "PracticeScoreValue"
        text: root.look.scoreText
        color: root.look.scoreColor
        font.pixelSize: 16
        font.weight: Font.Bold
    }
}
