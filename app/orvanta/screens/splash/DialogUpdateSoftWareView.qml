pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zentrel.Widgets
import Orvanta.Cubits.Splash

// The update dialog: title, the answer's description (and a line when its address cannot be opened),
// and "بروزرسانی" alone (forced) or beside "انصراف" (optional). It cannot be dismissed; `dialog` decides
// when it closes.
Popup {
    id: popup
    objectName: "DialogUpdateSoftWare"

    required property DialogUpdateSoftWare dialog

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    // Screen classes follow the window, which a Popup reaches only through its items.
    width: content.ResponsiveExtension.context.getValueForScreenType(380, 340, 300)
    leftPadding: 24
    rightPadding: 24
    topPadding: 16
    bottomPadding: 24

    background: Rectangle {
        color: "white"
        radius: 4
    }

    Connections {
        target: popup.dialog
        function onCloseRequested() {
            popup.close();
        }
    }

    // A dialog stands outside the page, in the window's overlay: it takes the application's mirroring
    // itself. The one child sets the dialog's height.
    ColumnLayout {
        id: content
        width: parent.width
        LayoutMirroring.enabled: Edge.mirrored
        LayoutMirroring.childrenInherit: true
        spacing: 0

        ZentrelText {
            objectName: "UpdateDialogTitle"
            Layout.fillWidth: true
            text: popup.dialog.title
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Kit.textColor
            horizontalAlignment: Edge.start
        }
        ZentrelText {
            objectName: "UpdateDialogDescription"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: popup.dialog.description
            font.pixelSize: 14
            color: Kit.textColor
            horizontalAlignment: Edge.start
            wrapMode: Text.Wrap
        }
        ZentrelText {
            objectName: "UpdateDialogLinkNote"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: popup.dialog.linkNote
            font.pixelSize: 14
            color: Kit.errorBorder
            horizontalAlignment: Edge.start
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 8

            ZentrelOutlinedButton {
                objectName: "UpdateDialogCancel"
                visible: popup.dialog.showsCancel
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                buttonHeight: 40
                text: popup.dialog.cancelLabel
                onPressed: popup.dialog.cancel()
            }
            ZentrelElevatedButton {
                objectName: "UpdateDialogUpdate"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                buttonHeight: 40
                text: popup.dialog.updateLabel
                actionAvailable: popup.dialog.canUpdate
                onPressed: popup.dialog.update()
            }
        }
    }
}
