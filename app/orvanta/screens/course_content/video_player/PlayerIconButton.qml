pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zentrel.Widgets

// A white icon of the player's bars that runs its action when pressed. The layer shows no focus, hover
// or press colours.
T.AbstractButton {
    id: root

    // A picture of the application's assets.
    required property string iconSource
    property int iconSize: 24

    implicitWidth: 42
    implicitHeight: 42
    padding: 0
    focusPolicy: Qt.NoFocus
    hoverEnabled: false

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize
            sourceSize.width: 2 * root.iconSize
            sourceSize.height: 2 * root.iconSize
            source: AppAssets.image(root.iconSource)
            fillMode: Image.PreserveAspectFit
        }
    }
}
