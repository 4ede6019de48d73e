pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// The course is being updated: a greeting, why the course is closed and until when, and "بازگشت", which
// leaves the course. It does not close on a tap beside it.
Popup {
    id: root
    objectName: "ApproveNeededBeforeDialog"

    required property CourseContentDialogActions actions

    // This dialog's button: it closes every dialog and leaves the course.
    component CloseAndGoToPaymentButton: ZentrelElevatedButton {
        objectName: "ApproveNeededBeforeButton"
        buttonHeight: 44
        backgroundColor: AppTheme.primary
        text: CourseContentTexts.backText
        onPressed: root.actions.closeAndGoBack(root);
    }

    anchors.centerIn: Overlay.overlay
    padding: 24
    width: Math.min(CourseContentTexts.blockingDialogWidth + leftPadding + rightPadding,
                    Overlay.overlay ? Overlay.overlay.width - 32 : CourseContentTexts.blockingDialogWidth)

    background: Rectangle {
        color: AppTheme.surface
        radius: 4
    }

    contentItem: ColumnLayout {
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        spacing: 12

        ZentrelText {
            objectName: "ApproveNeededBeforeGreeting"
            Layout.fillWidth: true
            text: CourseContentTexts.approveGreeting
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Kit.textColor
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Edge.start
        }
        Text {
            objectName: "ApproveNeededBeforeUpdating"
            Layout.fillWidth: true
            // Our own words with a part in red and bold; no outside text goes into it.
            text: CourseContentTexts.approveUpdating
            textFormat: Text.StyledText
            font.family: "iransans"
            font.pixelSize: 14
            color: Kit.textColor
            wrapMode: Text.Wrap
            horizontalAlignment: Edge.start
        }
        ZentrelText {
            Layout.fillWidth: true
            text: CourseContentTexts.approveAvailableSoon
            font.pixelSize: 14
            color: Kit.textColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Edge.start
        }
        ZentrelText {
            Layout.fillWidth: true
            text: CourseContentTexts.approveThanks
            font.pixelSize: 14
            color: Kit.textColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Edge.start
        }
        CloseAndGoToPaymentButton {
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
    }
}
