pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The province.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "ProvinceTextField"
    label: ProfilePresentation.provinceLabel
    value: root.cubit.state.province
    message: root.cubit.state.provinceFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setProvince(text)
}
