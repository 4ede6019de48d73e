pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.AuthenticationFastResponsive

// The page of "/login": a teal gradient filling the window and, centred on it, a flat 380 × 560 card
// with the number step or the code step of the screen's own RegisterBloc.
Item {
    id: root
    objectName: "LoginScreen"

    readonly property alias bloc: registerBloc

    Component.onDestruction: registerBloc.close()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: SignIn.gradientTop }
            GradientStop { position: 1; color: SignIn.gradientBottom }
        }
    }

    Rectangle {
        id: card
        objectName: "LoginCard"
        anchors.centerIn: parent
        width: 380
        height: 560
        radius: 4
        color: "white"

        // Each step is made afresh whenever it shows, the code field included: a repeater of one or
        // none per step.
        Item {
            id: step
            anchors.fill: parent
            anchors.margins: 24

            Repeater {
                model: registerBloc.state.codeStep ? 0 : 1
                delegate: LoginOrRegisterView {
                    width: step.width
                    height: step.height
                    bloc: registerBloc
                }
            }
            Repeater {
                model: registerBloc.state.codeStep ? 1 : 0
                delegate: CodeVerificationView {
                    width: step.width
                    height: step.height
                    bloc: registerBloc
                }
            }
        }
    }

    // Last, so that it goes last: the page's children are deleted in the order they were made, and the
    // steps read the holder until they are gone.
    RegisterBloc {
        id: registerBloc
    }
}
