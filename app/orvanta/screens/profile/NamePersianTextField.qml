pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The first name in Persian letters.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "NamePersianTextField"
    label: ProfilePresentation.namePersianLabel
    value: root.cubit.state.namePersian
    message: root.cubit.state.namePersianFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setNamePersian(text)
}
