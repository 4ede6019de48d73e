pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Zentrel.Widgets
import Orvanta.Widgets.Profile

// The learner's menu: ProfileInfo as its button, and a white menu 180 pixels wide with the profile and
// the sign-out, 40 pixels below the button and 10 pixels past its edge.
T.AbstractButton {
    id: root

    objectName: "profileInfoAndPopupMenu"
    padding: 0
    hoverEnabled: true
    implicitWidth: info.implicitWidth
    implicitHeight: info.implicitHeight
    onClicked: menu.open()

    ProfileInfo {
        id: info
        anchors.fill: parent
    }

    Menu {
        id: menu
        objectName: "profileMenu"
        width: 180
        // The menu grows away from the nearer side of the window, from 10 pixels past the button's edge.
        x: {
            const left = root.mapToItem(null, 0, 0).x;
            const window = root.Window.width;
            return left < window - left - root.width ? -10 : root.width + 10 - width;
        }
        y: 40
        margins: 8
        Material.background: "white"
        Material.elevation: 1

        Instantiator {
            model: ProfileMenu.items
            delegate: MenuItem {
                id: entry

                required property int value
                required property string title
                required property string iconFile
                required property color color

                objectName: "profileMenuItem" + value
                enabled: true
                onTriggered: ProfileMenu.choose(value)

                contentItem: Row {
                    spacing: 10
                    LayoutMirroring.enabled: Edge.mirrored
                    LayoutMirroring.childrenInherit: true

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        sourceSize.width: 40
                        sourceSize.height: 40
                        source: AppAssets.tinted(entry.iconFile, entry.color)
                    }
                    ZentrelText {
                        objectName: "profileMenuItemText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.title
                        color: entry.color
                        font.pixelSize: 14
                    }
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object as MenuItem)
            onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
        }
    }
}
