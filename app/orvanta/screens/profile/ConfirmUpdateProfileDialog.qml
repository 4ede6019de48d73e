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

    contentItem: ColumnLayout {
        LayoutMirroring.enabled: true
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
            horizontalAlignment: Text.AlignLeft
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ZentrelOutlinedButton {
                objectName: "ConfirmUpdateProfileEdit"
                Layout.preferredWidth: 120
                buttonHeight: 40
                text: ProfilePresentation.editText
                pressAction: function () {
                    popup.close();
                }
            }
            Item {
                Layout.fillWidth: true
            }
            ZentrelElevatedButton {
                objectName: "ConfirmUpdateProfileSubmit"
                Layout.preferredWidth: 120
                buttonHeight: 40
                text: ProfilePresentation.submitText
                pressAction: function () {
                    popup.close();
                    popup.cubit.updateProfileSubmit();
                }
            }
        }
    }
}
