pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Configs
import Orvanta.Cubits.Profile
import Orvanta.Widgets.Profile

// The header menu's button: the avatar (large and medium screens), the learner's full name and the
// arrow, all in white. It follows the service locator's profile holder and has no size while the
// profile loads.
Item {
    id: root

    readonly property ProfileCubit cubit: GetIt.profileCubit(root)
    readonly property profileInfoView view: ProfileMenu.info(cubit.state, ResponsiveExtension.context.screenType)

    objectName: "profileInfo"
    implicitWidth: view.shown ? row.implicitWidth : 0
    implicitHeight: view.shown ? row.implicitHeight : 0

    Row {
        id: row
        objectName: "profileInfoRow"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.view.shown

        Image {
            objectName: "profileAvatar"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.view.showsAvatar
            width: 32
            height: 32
            sourceSize.width: 64
            sourceSize.height: 64
            // The picture is round and fills its square.
            source: AppAssets.tinted("circular_profile_icon.png", "white")
        }
        Item {
            width: root.view.showsAvatar ? 12 : 0
            height: 1
        }
        ZentrelText {
            objectName: "profileFullName"
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.fullName
            color: "white"
            font.pixelSize: 14
            font.weight: Font.Normal
        }
        Item {
            width: 14
            height: 1
        }
        Image {
            objectName: "profileArrow"
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            sourceSize.width: 26
            sourceSize.height: 26
            source: AppAssets.tinted("profile_arrow_down.png", "white")
        }
    }
}
