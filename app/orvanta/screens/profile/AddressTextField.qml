pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The street address.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "AddressTextField"
    label: ProfilePresentation.addressLabel
    value: root.cubit.state.addressText
    message: root.cubit.state.addressTextFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setAddressText(text)
}
