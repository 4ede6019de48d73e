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

        ApproveNeededBeforeContent {
            Layout.fillWidth: true
        }
        CloseAndGoToPaymentButton {
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
    }
}
