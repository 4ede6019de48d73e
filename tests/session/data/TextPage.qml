import QtQuick
import QtQuick.Controls.Material

// A page with an input field, to see which instance an outlet shows and what it keeps.
Page {
    id: page
    property var routeParameters: ({})
    property string routeLocation
    readonly property bool layoutMirrored: LayoutMirroring.enabled

    ListView {
        objectName: "List"
        anchors.fill: parent
        model: 3
        delegate: Item {
            width: 10
            height: 10
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 16
        Label {
            objectName: "Value"
            text: page.routeParameters.id !== undefined ? "شماره " + page.routeParameters.id : "فرم"
            textFormat: Text.PlainText
            font.pixelSize: 22
        }
        TextField {
            objectName: "Input"
            width: 240
            placeholderText: "نام"
        }
    }
}
