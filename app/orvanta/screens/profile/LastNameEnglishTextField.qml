pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The last name in Latin letters.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "LastNameEnglishTextField"
    label: ProfilePresentation.lastNameEnglishLabel
    value: root.cubit.state.lastNameEnglish
    message: root.cubit.state.lastNameEnglishFailureMessage
    textDirection: Qt.LeftToRight
    onEdited: text => root.cubit.setLastNameEnglish(text)
}
