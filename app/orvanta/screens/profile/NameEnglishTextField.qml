pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The first name in Latin letters.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "NameEnglishTextField"
    label: ProfilePresentation.nameEnglishLabel
    value: root.cubit.state.nameEnglish
    message: root.cubit.state.nameEnglishFailureMessage
    textDirection: Qt.LeftToRight
    onEdited: text => root.cubit.setNameEnglish(text)
}
