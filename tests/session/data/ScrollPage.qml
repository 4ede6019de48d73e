import QtQuick
import QtQuick.Controls.Material

// A page whose scroll areas come at different times: one with the page, the others only once `late`
// turns true (a list that loads, delegates with lists of their own, a loader, a repeater, a popup's
// list opened later).
Page {
    id: page
    property bool late: false

    ListView {
        objectName: "FirstList"
        width: 200
        height: 100
        model: 3
        delegate: Item { width: 10; height: 10 }
    }

    ListView {
        objectName: "LoadedList"
        y: 100
        width: 200
        height: 200
        model: page.late ? 3 : 0
        delegate: ListView {
            objectName: "RowList"
            width: 200
            height: 40
            orientation: ListView.Horizontal
            model: 2
            delegate: Item { width: 10; height: 10 }
        }
    }

    Loader {
        y: 300
        active: page.late
        sourceComponent: ScrollView {
            objectName: "LoadedScrollView"
            width: 200
            height: 100
            Label { text: "متن"; font.pixelSize: 40 }
        }
    }

    Repeater {
        model: page.late ? 1 : 0
        Flickable {
            objectName: "RepeatedFlickable"
            y: 400
            width: 100
            height: 100
            contentHeight: 300
        }
    }

    Popup {
        id: popup
        objectName: "ListPopup"
        contentItem: ListView {
            objectName: "PopupList"
            implicitWidth: 100
            implicitHeight: 100
            model: 5
            delegate: Item { width: 10; height: 30 }
        }
    }
    onLateChanged: if (late) popup.open()
}
