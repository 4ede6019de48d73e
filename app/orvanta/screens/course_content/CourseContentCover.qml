pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta.Screens.CourseContent
import Zentrel.Widgets

// What a blocked course shows over its sessions and content, while the blocking dialog is open and after
// it: the dialog's own words and its button, which does what the dialog's does and has the keyboard
// whenever the cover shows (a load, a refetch, the way back from the wallet). It takes every press and
// scroll; the frame also disables what lies under it, so the keyboard cannot reach it either.
FocusScope {
    id: root

    required property CourseContentFrame frame

    function takeFocus() {
        if (visible)
            button.body.forceActiveFocus();
    }

    onVisibleChanged: takeFocus()
    Component.onCompleted: takeFocus()

    Rectangle {
        anchors.fill: parent
        color: AppTheme.surface
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        objectName: "CourseContentCoverCard"
        anchors.centerIn: parent
        width: Math.min(CourseContentTexts.blockingDialogWidth + 48, root.width - 32)
        height: column.implicitHeight + 48
        radius: 4
        color: AppTheme.surface
        border.width: 1
        border.color: "#1F000000"

        ColumnLayout {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            spacing: 24

            NotPayedInstallmentContent {
                Layout.fillWidth: true
                visible: root.frame.blockedForInstallment
                namePrefix: "CourseContentCoverInstallment"
            }
            ApproveNeededBeforeContent {
                Layout.fillWidth: true
                visible: root.frame.blockedForUpdate
                namePrefix: "CourseContentCoverUpdate"
            }
            ZentrelElevatedButton {
                id: button
                objectName: "CourseContentCoverButton"
                Layout.fillWidth: true
                buttonHeight: 44
                backgroundColor: root.frame.blockedForInstallment ? "#EB7A32" : AppTheme.primary
                text: root.frame.blockedForInstallment ? CourseContentTexts.paymentDetailsText
                                                       : CourseContentTexts.backText
                onPressed: root.frame.coverButtonPressed()
            }
        }
    }
}
