pragma ComponentBehavior: Bound

import QtQuick
import Zentrel.Widgets
import Orvanta.Routes
import Orvanta.Cubits.Profile
import Orvanta.Screens.Profile

// The page of "/main/profile". Each time it is built it refills the form from the loaded record (unsent
// edits, messages and a picked image go), then shows the form, the spinner or the failure view by the
// load's status. It borrows the holder of the service locator and never closes it.
Item {
    id: screen

    readonly property ProfileCubit cubit: GetIt.profileCubit(screen)
    property bool refilled: false

    objectName: "ProfileScreen"

    Component.onCompleted: {
        screen.cubit.fillDataFromModel();
        screen.refilled = true;
    }

    Loader {
        objectName: "ProfileScreenBody"
        anchors.fill: parent
        active: screen.refilled
        sourceComponent: screen.cubit.state.status === ProfileStatus.loaded ? loaded
                         : screen.cubit.state.status === ProfileStatus.failure ? failure : progress
    }

    Component {
        id: loaded
        LoadedView {
            cubit: screen.cubit
        }
    }
    Component {
        id: progress
        ZentrelCircularProgress {}
    }
    Component {
        id: failure
        ZentrelFailureWidget {
            message: screen.cubit.state.failureMessage
            onRetry: screen.cubit.getData()
        }
    }
}
