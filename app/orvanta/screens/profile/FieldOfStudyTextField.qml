pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The field of study.
ProfileTextField {
    id: root

    required property ProfileCubit cubit

    objectName: "FieldOfStudyTextField"
    label: ProfilePresentation.fieldOfStudyLabel
    value: root.cubit.state.fieldOfStudy
    message: root.cubit.state.fieldOfStudyFailureMessage
    textDirection: Qt.RightToLeft
    onEdited: text => root.cubit.setFieldOfStudy(text)
}
