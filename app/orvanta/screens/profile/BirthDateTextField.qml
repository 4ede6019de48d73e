pragma ComponentBehavior: Bound

import QtQuick
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The birth date as a Jalali date, read-only: a click, Enter or Return opens the Persian-calendar picker,
// whose day goes to the holder. The text follows every new state.
ProfileTextField {
    id: root

    required property ProfileCubit cubit
    readonly property string shownDate: root.cubit.state.birthDate

    objectName: "BirthDateTextField"
    label: ProfilePresentation.birthDateLabel
    message: root.cubit.state.birthDateFailureMessage
    readOnly: true
    textDirection: Qt.LeftToRight
    onTapped: ProfilePresentation.pickBirthDate(root.cubit)
    onSubmitted: ProfilePresentation.pickBirthDate(root.cubit)
    onShownDateChanged: root.field.setText(root.shownDate)
    Component.onCompleted: root.field.setText(root.shownDate)
}
