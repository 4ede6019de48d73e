pragma ComponentBehavior: Bound

import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The national code: digits only, at most 10.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "NationalCodeTextField"
    label: ProfilePresentation.nationalCodeLabel
    value: root.cubit.state.nationalCode
    message: root.cubit.state.nationalCodeFailureMessage
    textDirection: Qt.LeftToRight
    keyboardType: Qt.ImhDigitsOnly
    maxLength: 10
    inputFormatters: [
        NumbersInputFormatter {
            noLeadingZero: false
        }
    ]
    onEdited: text => root.cubit.setNationalCode(text)
}
