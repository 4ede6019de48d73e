pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import QtQuick.Controls.Material.impl
import QtQuick.Templates as T

// A failed load: its message (a fixed text when there is none) and a retry link.
Item {
    id: root

    property var message
    signal retry

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 16

        ZentrelText {
            objectName: "zentrelFailureMessage"
            width: parent.width
            padding: 8
            text: Kit.failureMessage(root.message)
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        T.AbstractButton {
            id: retryLink
            objectName: "zentrelFailureRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 8
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            onClicked: root.retry()

            contentItem: ZentrelText {
                text: Kit.retryText
                color: Kit.primary
                font.pixelSize: 14
            }
            background: Ripple {
                clipRadius: 4
                pressed: retryLink.pressed
                anchor: retryLink
                active: retryLink.down || retryLink.visualFocus
                color: Qt.rgba(Kit.primary.r, Kit.primary.g, Kit.primary.b, 0.12)
            }
        }
    }
}
