pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// A network picture through the application's image cache: a light grey placeholder while it loads, the
// splash picture when the address fails the URL test or the picture cannot be fetched.
Item {
    id: root

    // Any value; its text form is the address.
    property var address
    property int fillMode: Image.PreserveAspectFit

    readonly property url networkSource: Kit.fadeInImageSource(address)
    readonly property bool hasNetworkSource: String(networkSource).length > 0
    readonly property bool loading: hasNetworkSource && (network.status === Image.Loading
                                                         || network.status === Image.Null)
    readonly property bool failed: !hasNetworkSource || network.status === Image.Error

    clip: true

    Rectangle {
        id: placeholder
        objectName: "zentrelFadeInImagePlaceholder"
        anchors.fill: parent
        visible: root.loading
        color: Kit.placeholder

        // The shimmer: the primary colour at opacity 0 sweeping from the top left.
        Rectangle {
            id: shimmer
            width: parent.width / 2
            height: parent.height * 2
            y: -parent.height / 2
            rotation: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Qt.rgba(Kit.primary.r, Kit.primary.g, Kit.primary.b, 0) }
                GradientStop { position: 1; color: "transparent" }
            }

            SequentialAnimation on x {
                running: placeholder.visible
                loops: Animation.Infinite
                NumberAnimation { from: -shimmer.width; to: placeholder.width * 0.75; duration: 800 }
                PauseAnimation { duration: 500 }
            }
        }
    }

    Image {
        id: network
        objectName: "zentrelFadeInImageNetwork"
        anchors.fill: parent
        source: root.networkSource
        fillMode: root.fillMode
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        asynchronous: true
        smooth: false
        visible: status === Image.Ready
        opacity: status === Image.Ready ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 500 }
        }
    }

    Image {
        objectName: "zentrelFadeInImageFallback"
        anchors.fill: parent
        visible: root.failed
        source: visible ? AppAssets.image("splash.png") : ""
        fillMode: root.fillMode
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }
}
