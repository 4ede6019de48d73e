pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Cubits.VideoPlayer
import Orvanta.Screens.CourseContent.VideoPlayer

// The stream-quality menu: one row for each quality the file has, the open stream checked; a choice
// opens that stream (the open one changes nothing) and hides the layer.
Item {
    id: panel
    objectName: "QualityMenuPanel"

    required property VideoControlLayer controls

    SettingMenuBox {
        id: box
        anchors.fill: parent
        rowCount: rows.count

        Repeater {
            id: rows
            model: panel.controls.cubit.state.qualityItems

            delegate: SettingMenuRow {
                required property videoQualitySwitchItem modelData
                objectName: "VideoQualitySwitchItem"
                width: parent.width
                height: box.rowHeight
                label: modelData.label
                selected: modelData.selected
                labelPixelSize: 16
                onClicked: {
                    panel.controls.cubit.selectQuality(modelData.url);
                    panel.controls.hideOptions();
                }
            }
        }
    }
}
