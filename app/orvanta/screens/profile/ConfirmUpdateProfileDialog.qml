pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zentrel.Widgets
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// Asks the learner to confirm the update: "ویرایش" goes back to the form, "ثبت" closes and sends it.
// A tap outside does not close it.
Popup {
    id: popup
    objectName: "ConfirmUpdateProfileDialog"

    required property ProfileCubit cubit

    anchors.centerIn: Overlay.overlay
    width: Math.min(ProfilePresentation.confirmDialogWidth + leftPadding + rightPadding,
                    (parent ? parent.width : ProfilePresentation.confirmDialogWidth) - 32)
    padding: 24

    background: Rectangle {
        color: "white"
        radius: 4
    }

    // A dialog stands outside the page, in the window's overlay: it takes the application's mirroring
    // itself. The one child sets the dialog's height.
    ColumnLayout {
        width: parent.width
        LayoutMirroring.enabled: Edge.mirrored
        LayoutMirroring.childrenInherit: true
        spacing: 24

        ZentrelText {
            objectName: "ConfirmUpdateProfileText"
            Layout.fillWidth: true
            text: ProfilePresentation.confirmDialogText
            color: Kit.textColor
            font.pixelSize: 14
            lineHeight: 1.4
            wrapMode: Text.Wrap
            horizontalAlignment: Edge.start
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ZentrelOutlinedButton {
                objectName: "ConfirmUpdateProfileEdit"
                Layout.preferredWidth: 120
                buttonHeight: 40
                text: ProfilePresentation.editText
                onPressed: popup.close()
            }
            Item {
                Layout.fillWidth: true
            }
            ZentrelElevatedButton {
                objectName: "ConfirmUpdateProfileSubmit"
                Layout.preferredWidth: 120
                buttonHeight: 40
                text: ProfilePresentation.submitText
                onPressed: {
                    popup.close();
                    popup.cubit.updateProfileSubmit();
                }
            }
        }
    }
}
