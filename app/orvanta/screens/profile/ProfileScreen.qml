pragma ComponentBehavior: Bound

import QtQuick
import Zentrel.Widgets
import Orvanta.Configs
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The page of "/main/profile". Each time it is built it refills the form from the loaded record (unsent
// edits, messages and a picked image go) unless an update is running, then shows the form, the spinner
// or the failure view by the load's status. It borrows the holder of the service locator and never
// closes it.
Item {
    id: screen

    readonly property ProfileCubit cubit: GetIt.profileCubit(screen)
    readonly property profileState current: screen.cubit.state
    // The refill comes first, so the form's fields start from the loaded record.
    property bool refilled: false

    objectName: "ProfileScreen"

    Component.onCompleted: {
        screen.cubit.refillOnPageBuild();
        screen.refilled = true;
    }

    // One view or none of each kind, made afresh whenever it shows.
    Repeater {
        model: screen.refilled && screen.current.showsForm ? 1 : 0
        delegate: LoadedView {
            width: screen.width
            height: screen.height
            cubit: screen.cubit
        }
    }
    Repeater {
        model: screen.refilled && screen.current.showsProgress ? 1 : 0
        delegate: ZentrelCircularProgress {
            width: screen.width
            height: screen.height
        }
    }
    Repeater {
        model: screen.refilled && screen.current.showsFailure ? 1 : 0
        delegate: ZentrelFailureWidget {
            width: screen.width
            height: screen.height
            message: screen.current.failureMessage
            onRetry: screen.cubit.getData()
        }
    }
}
