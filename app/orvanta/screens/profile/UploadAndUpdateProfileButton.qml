pragma ComponentBehavior: Bound

import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// "ثبت" at the end of its row: validates the form and asks for confirmation; busy while the update runs.
Item {
    id: root

    required property ProfileCubit cubit

    implicitHeight: button.implicitHeight

    ZentrelElevatedButton {
        id: button
        objectName: "UploadAndUpdateProfileButton"
        // The end edge: the left in right-to-left layout.
        anchors.right: parent.right
        width: 140
        buttonHeight: 44
        text: ProfilePresentation.submitText
        isLoadingMode: root.cubit.state.updating
        pressAction: function () {
            root.cubit.openDialogForConfirmUpdateProfile();
        }
    }
}
