pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zentrel.Widgets
import Responsive.Tools
import Orvanta.Widgets.Profile

// The sign-out confirmation, opened by the router's dialogs; a tap outside closes it. "خیر" closes it;
// "خارج می شوم" closes it and signs the learner out.
T.Popup {
    id: root
    objectName: "profileExitAccountDialog"

    // Screen classes follow the window, which a Popup reaches only through its items.
    readonly property screenContext screen: root.contentItem.ResponsiveExtension.context

    anchors.centerIn: parent
    leftPadding: 24
    topPadding: 32
    rightPadding: 24
    bottomPadding: 24
    width: screen.getValueForScreenType(380, 340, 300) + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    background: Rectangle {
        radius: 4
        color: "white"
    }

    contentItem: Column {
        spacing: 24
        LayoutMirroring.enabled: Edge.mirrored
        LayoutMirroring.childrenInherit: true

        ZentrelText {
            objectName: "exitQuestion"
            width: parent.width
            text: ProfileMenu.exitQuestion
            font.pixelSize: root.screen.fontLarge
            wrapMode: Text.Wrap
        }
        Row {
            width: parent.width
            spacing: 16

            ZentrelOutlinedButton {
                objectName: "exitStayButton"
                width: (parent.width - parent.spacing) / 2
                buttonHeight: 38
                text: ProfileMenu.stayText
                font.pixelSize: root.screen.fontNormal
                onPressed: root.close()
            }
            ZentrelElevatedButton {
                objectName: "exitConfirmButton"
                width: (parent.width - parent.spacing) / 2
                buttonHeight: 38
                text: ProfileMenu.exitText
                font.pixelSize: root.screen.fontNormal
                textColor: "white"
                onPressed: {
                    root.close();
                    ProfileMenu.exitAccount();
                }
            }
        }
    }
}
