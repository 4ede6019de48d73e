import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Cubits.Splash

// The update dialog: title, the answer's description, and "بروزرسانی" alone (forced) or beside
// "انصراف" (optional). It cannot be dismissed; `dialog` decides when it closes.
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

    contentItem: ColumnLayout {
        id: content
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        spacing: 0

        ZentrelText {
            objectName: "UpdateDialogTitle"
            Layout.fillWidth: true
            text: popup.dialog.title
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Kit.textColor
            horizontalAlignment: Text.AlignRight
        }
        ZentrelText {
            objectName: "UpdateDialogDescription"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: popup.dialog.description
            font.pixelSize: 14
            color: Kit.textColor
            horizontalAlignment: Text.AlignLeft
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
                pressAction: function () {
                    popup.dialog.cancel();
                }
            }
            ZentrelElevatedButton {
                objectName: "UpdateDialogUpdate"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                buttonHeight: 40
                text: popup.dialog.updateLabel
                pressAction: popup.dialog.canUpdate ? function () {
                    popup.dialog.update();
                } : null
            }
        }
    }
}
