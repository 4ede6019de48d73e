pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The last name in Persian letters.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "LastNamePersianTextField"
    label: ProfilePresentation.lastNamePersianLabel
    value: root.cubit.state.lastNamePersian
    message: root.cubit.state.lastNamePersianFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setLastNamePersian(text)
}
