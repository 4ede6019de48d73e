pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zentrel.Widgets
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// "ثبت" at the end of its row: validates the form and asks for confirmation; busy while the update runs.
RowLayout {
    id: root

    required property ProfileCubit cubit

    spacing: 0

    Item {
        Layout.fillWidth: true
    }
    ZentrelElevatedButton {
        objectName: "UploadAndUpdateProfileButton"
        Layout.preferredWidth: 140
        buttonHeight: 44
        text: ProfilePresentation.submitText
        isLoadingMode: root.cubit.state.updating
        onPressed: root.cubit.openDialogForConfirmUpdateProfile()
    }
}
