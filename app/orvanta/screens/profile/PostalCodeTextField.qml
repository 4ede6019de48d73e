pragma ComponentBehavior: Bound

import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The postal code: digits only, at most 10, never starting with 0.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "PostalCodeTextField"
    label: ProfilePresentation.postalCodeLabel
    value: root.cubit.state.postalCode
    message: root.cubit.state.postalCodeFailureMessage
    textDirection: Qt.LeftToRight
    keyboardType: Qt.ImhDigitsOnly
    maxLength: 10
    inputFormatters: [
        NumbersInputFormatter {
            noLeadingZero: true
        }
    ]
    onEdited: text => root.cubit.setPostalCode(text)
}
