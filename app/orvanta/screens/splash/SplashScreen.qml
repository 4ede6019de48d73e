pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Zentrel.Widgets
import Orvanta.Cubits.Splash
import Orvanta.Screens.Splash

// The screen of "/splash": the picture, the flavour's splash text, the failure view while the check has
// failed, and the running version at the bottom, spread over the page by flexible gaps.
Page {
    id: screen
    objectName: "SplashScreen"

    // The process's splash state holder; the page does not own it.
    property SplashBloc bloc: SplashBloc

    // Flexible heights, top to bottom: gap 30, picture, gap 2, text, gap 10, failure area 20, gap 2,
    // version, gap 5.
    readonly property real flexUnit: Math.max(0, height - picture.height - splashText.height - versionName.height) / 69

    background: Rectangle {
        color: "white"
    }

    Column {
        anchors.fill: parent

        Item {
            width: parent.width
            height: 30 * screen.flexUnit
        }
        Image {
            id: picture
            objectName: "SplashPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 130
            height: 130
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 260
            sourceSize.height: 260
            source: AppAssets.image("splash.png")
        }
        Item {
            width: parent.width
            height: 2 * screen.flexUnit
        }
        ZentrelText {
            id: splashText
            objectName: "SplashText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: SplashTexts.splashText
            font.pixelSize: 18
            color: Kit.primary
        }
        Item {
            width: parent.width
            height: 10 * screen.flexUnit
        }
        Item {
            id: failureArea
            objectName: "SplashFailureArea"
            width: parent.width
            height: 20 * screen.flexUnit

            // Made while the check has failed, gone otherwise.
            Repeater {
                model: screen.bloc.state.status === Splash.SplashStateStatus.failure ? 1 : 0
                delegate: SplashFailureView {
                    width: failureArea.width
                    height: failureArea.height
                    bloc: screen.bloc
                }
            }
        }
        Item {
            width: parent.width
            height: 2 * screen.flexUnit
        }
        ZentrelText {
            id: versionName
            objectName: "SplashVersionName"
            anchors.horizontalCenter: parent.horizontalCenter
            // A version name is digits and dots, which lay out left to right whatever the page's direction.
            LayoutMirroring.enabled: false
            text: screen.bloc.state.versionName
            font.pixelSize: 18
            font.weight: Font.Light
            color: Kit.primary
        }
        Item {
            width: parent.width
            height: 5 * screen.flexUnit
        }
    }
}
