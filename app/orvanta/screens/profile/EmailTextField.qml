pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The e-mail address.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "EmailTextField"
    label: ProfilePresentation.emailLabel
    value: root.cubit.state.email
    message: root.cubit.state.emailFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setEmail(text)
}
