pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Orvanta.Cubits.SendPractice
import Orvanta.Screens.CourseContent.Practice
import Zentrel.Widgets

// The learner's description: several lines, right to left, 6 lines high growing to 20 and then
// scrolling, at most 1000 characters with a counter. It starts empty; every edit goes to the form.
Column {
    id: root
    objectName: "DescriptionTextField"

    required property SendPracticeCubit practice
    readonly property alias input: area
    // The text as last kept, within the limit.
    property string kept

    spacing: 4

    FontMetrics {
        id: metrics
        font: area.font
    }

    Rectangle {
        id: frame
        width: root.width
        height: Math.min(Math.max(area.implicitHeight, area.topPadding + area.bottomPadding
                                  + metrics.lineSpacing * PracticeTexts.descriptionMinLines),
                         area.topPadding + area.bottomPadding + metrics.lineSpacing * PracticeTexts.descriptionMaxLines)
        radius: AppTheme.inputBorderRadius
        color: "white"
        border.width: area.activeFocus ? 2 : 1
        border.color: AppTheme.inputBorderFor(area.activeFocus, false)

        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.margins: frame.border.width
            contentWidth: width
            contentHeight: area.implicitHeight
            clip: true
            boundsBehavior: AppTheme.boundsBehavior
            ScrollBar.vertical: ScrollBar {}

            T.TextArea.flickable: T.TextArea {
                id: area
                objectName: "DescriptionTextFieldInput"
                font.family: "iransans"
                font.pixelSize: 15
                color: Kit.textColor
                wrapMode: TextEdit.Wrap
                horizontalAlignment: Edge.start
                padding: 12
                selectByMouse: false
                persistentSelection: false
                inputMethodHints: Qt.ImhMultiLine | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                cursorDelegate: CursorDelegate {}

                onTextChanged: {
                    // Typing and pasting alike stop at the limit: what goes past it is taken out of the
                    // new input, and the text that was there stays whole. The removal comes back here.
                    const overflow = PracticeTexts.descriptionOverflow(root.kept, text, cursorPosition);
                    if (overflow.any) {
                        remove(overflow.start, overflow.end);
                        return;
                    }
                    root.kept = text;
                    root.practice.setDescription(text);
                }
            }
        }
    }
    ZentrelText {
        objectName: "DescriptionTextFieldCounter"
        width: root.width
        text: PracticeTexts.descriptionCounter(area.length)
        color: "#858585"
        font.pixelSize: 12
        horizontalAlignment: Edge.end
    }
}
