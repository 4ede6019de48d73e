pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The father's name.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "FatherNameTextField"
    label: ProfilePresentation.fatherNameLabel
    value: root.cubit.state.fatherName
    message: root.cubit.state.fatherNameFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setFatherName(text)
}
