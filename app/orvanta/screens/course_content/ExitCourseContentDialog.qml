pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// The leave-course question: "خیر" keeps the course, "خارج می شوم" leaves it. A tap beside it closes it.
Popup {
    id: root
    objectName: "ExitCourseContentDialog"

    required property CourseContentDialogActions actions

    anchors.centerIn: Overlay.overlay
    leftPadding: 24
    rightPadding: 24
    topPadding: 24
    bottomPadding: 24
    width: CourseContentTexts.exitDialogWidth(Overlay.overlay ? Overlay.overlay.width : 0) + leftPadding
           + rightPadding

    background: Rectangle {
        color: AppTheme.surface
        radius: 4
    }

    contentItem: ColumnLayout {
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        spacing: 24

        ZentrelText {
            objectName: "ExitCourseContentQuestion"
            Layout.fillWidth: true
            text: CourseContentTexts.exitQuestion
            font.pixelSize: 16
            color: Kit.textColor
            wrapMode: Text.Wrap
            horizontalAlignment: Edge.start
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ZentrelOutlinedButton {
                objectName: "ExitCourseContentStay"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                buttonHeight: 40
                text: CourseContentTexts.stayText
                onPressed: root.actions.stay(root);
            }
            ZentrelElevatedButton {
                objectName: "ExitCourseContentLeave"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                buttonHeight: 40
                text: CourseContentTexts.leaveText
                textColor: "white"
                onPressed: root.actions.leaveCourse(root);
            }
        }
    }
}
