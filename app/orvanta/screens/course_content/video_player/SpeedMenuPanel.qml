pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.CourseContent.VideoPlayer

// The playback-speed menu: five rates, the player's current one checked; a choice sets it through the
// layer, which then hides.
Item {
    id: panel
    objectName: "SpeedMenuPanel"

    required property VideoControlLayer controls

    SettingMenuBox {
        id: box
        anchors.fill: parent
        rowCount: rows.count

        Repeater {
            id: rows
            model: panel.controls.speedItems

            delegate: SettingMenuRow {
                required property speedSwitchItem modelData
                objectName: "SpeedSwitchItem"
                width: parent.width
                height: box.rowHeight
                label: modelData.label
                selected: modelData.selected
                onClicked: panel.controls.onSpeedChange(modelData.rate)
            }
        }
    }
}
