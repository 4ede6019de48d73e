pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The city.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "CityTextField"
    label: ProfilePresentation.cityLabel
    value: root.cubit.state.city
    message: root.cubit.state.cityFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setCity(text)
}
