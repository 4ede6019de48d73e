import QtQuick
import Zentrel.AuthenticationFastResponsive

// The page of "/login": a teal gradient filling the window and, centred on it, a flat 380 × 560 card
// with the number step or the code step of the screen's own RegisterBloc.
Item {
    id: root
    objectName: "LoginScreen"

    readonly property alias bloc: registerBloc

    RegisterBloc {
        id: registerBloc
    }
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

        // Each step is made afresh whenever it shows, the code field included.
        Loader {
            id: step
            anchors.fill: parent
            anchors.margins: 24
            sourceComponent: registerBloc.state.codeStep ? codeStep : numberStep
        }
    }

    Component {
        id: numberStep
        LoginOrRegisterView {
            bloc: registerBloc
        }
    }
    Component {
        id: codeStep
        CodeVerificationView {
            bloc: registerBloc
        }
    }
}
