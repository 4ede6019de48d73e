pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T
import Zentrel.Widgets
import Orvanta.Cubits.Splash
import Orvanta.Screens.Splash

// The splash's failed check: the message and a retry button that runs the whole check again.
Item {
    id: view
    objectName: "SplashFailureView"

    required property SplashBloc bloc

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        width: view.width
        spacing: 32

        ZentrelText {
            objectName: "SplashFailureMessage"
            width: parent.width
            text: view.bloc.state.failureMessage
            font.pixelSize: 16
            color: Kit.primary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        T.Button {
            id: retry
            objectName: "SplashRetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            implicitHeight: 40
            padding: 0
            onClicked: view.bloc.reload()

            background: Rectangle {
                radius: 4
                color: "white"
                layer.enabled: true
                layer.effect: ElevationEffect {
                    elevation: retry.pressed ? 8 : 2
                }

                Ripple {
                    width: parent.width
                    height: parent.height
                    clipRadius: 4
                    pressed: retry.pressed
                    anchor: retry
                    active: retry.down || retry.visualFocus || retry.hovered
                    color: Qt.rgba(Kit.primary.r, Kit.primary.g, Kit.primary.b, 0.12)
                }
            }

            contentItem: ZentrelText {
                text: SplashTexts.retryLabel
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Kit.primary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
