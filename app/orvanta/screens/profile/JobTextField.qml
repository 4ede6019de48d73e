pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The occupation.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "JobTextField"
    label: ProfilePresentation.jobLabel
    value: root.cubit.state.job
    message: root.cubit.state.jobFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setJob(text)
}
