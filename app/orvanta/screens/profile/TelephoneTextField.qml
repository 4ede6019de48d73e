pragma ComponentBehavior: Bound

import QtQuick
import Zentrel.Widgets
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The landline number with its area code: digits only, at most 11.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "TelephoneTextField"
    label: ProfilePresentation.telephoneLabel
    value: root.cubit.state.telephone
    message: root.cubit.state.telephoneFailureMessage
    textDirection: Qt.LeftToRight
    keyboardType: Qt.ImhDigitsOnly
    maxLength: 11
    inputFormatters: [
        NumbersInputFormatter {
            noLeadingZero: false
        }
    ]
    onEdited: text => root.cubit.setTelephone(text)
}
