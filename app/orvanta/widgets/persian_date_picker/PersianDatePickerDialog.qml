pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zentrel.Widgets
import Orvanta.Widgets.PersianDatePicker

// The Persian-calendar date picker: the selected day in the header, the month with its weeks from
// Saturday, or the years for a quick pick, and "تایید" / "انصراف". Arrows, Page Up/Down, Home and End
// move the day; Enter picks it; Escape or a tap outside closes without a day.
Popup {
    id: popup
    objectName: "PersianDatePickerDialog"

    required property string firstDay
    required property string lastDay
    required property string initialDay
    required property string today
    // The ISO day picked; empty until "تایید".
    property string result

    function accept() {
        popup.result = picker.selectedDay;
        popup.close();
    }

    anchors.centerIn: Overlay.overlay
    padding: 0
    focus: true
    // The keys go to the picker, not to the field that opened it.
    onOpened: content.forceActiveFocus()

    background: Rectangle {
        color: "white"
        radius: 4
    }

    PersianDatePickerModel {
        id: picker
        firstDay: popup.firstDay
        lastDay: popup.lastDay
        today: popup.today
        Component.onCompleted: picker.selectedDay = popup.initialDay
    }

    // A dialog stands outside the page, in the window's overlay: it takes the application's mirroring
    // itself. The one child sets the dialog's size.
    ColumnLayout {
        id: content
        LayoutMirroring.enabled: Edge.mirrored
        LayoutMirroring.childrenInherit: true
        spacing: 0
        focus: true

        Keys.onPressed: event => {
            if (!picker.yearMode && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                popup.accept();
                event.accepted = true;
                return;
            }
            // Escape leaves the years first, then the picker.
            if (!picker.yearMode && event.key === Qt.Key_Escape) {
                popup.close();
                event.accepted = true;
                return;
            }
            event.accepted = picker.handleKey(event.key, content.LayoutMirroring.enabled);
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 72
            color: Kit.primary
            radius: 4

            ZentrelText {
                objectName: "PersianDatePickerSelection"
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                text: picker.selectedDateText
                color: "white"
                font.pixelSize: 20
                font.weight: Font.Medium
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Edge.start
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            spacing: 0

            AbstractButton {
                id: title
                objectName: "PersianDatePickerTitle"
                Layout.fillWidth: true
                implicitHeight: 40
                focusPolicy: Qt.NoFocus
                onClicked: picker.yearMode = !picker.yearMode
                contentItem: ZentrelText {
                    text: picker.monthTitle + (picker.yearMode ? "  ▴" : "  ▾")
                    color: Kit.textColor
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Edge.start
                    leftPadding: 8
                }
            }
            RoundButton {
                objectName: "PersianDatePickerPrevious"
                visible: !picker.yearMode
                flat: true
                focusPolicy: Qt.NoFocus
                enabled: picker.canGoPrevious
                // Right to left: the earlier month lies towards the start, to the right.
                icon.source: AppAssets.image("back_icon.png")
                icon.color: Kit.textColor
                icon.width: 20
                icon.height: 20
                onClicked: picker.previousMonth()
            }
            RoundButton {
                objectName: "PersianDatePickerNext"
                visible: !picker.yearMode
                flat: true
                focusPolicy: Qt.NoFocus
                enabled: picker.canGoNext
                icon.source: AppAssets.image("left-arrow.png")
                icon.color: Kit.textColor
                icon.width: 20
                icon.height: 20
                onClicked: picker.nextMonth()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitWidth: days.implicitWidth
            implicitHeight: weekdays.implicitHeight + days.implicitHeight

            Row {
                id: weekdays
                visible: !picker.yearMode
                Repeater {
                    model: picker.weekdayNames
                    delegate: ZentrelText {
                        required property string modelData
                        width: 40
                        height: 32
                        text: modelData
                        color: "#A7A7A7"
                        font.pixelSize: 13
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            Grid {
                id: days
                objectName: "PersianDatePickerDays"
                y: weekdays.implicitHeight
                visible: !picker.yearMode
                columns: 7

                Repeater {
                    model: picker
                    delegate: Item {
                        id: cell
                        required property int index
                        required property string dayText
                        required property bool inMonth
                        required property bool selectable
                        required property bool selected
                        required property bool today
                        objectName: "PersianDatePickerDay_" + dayText
                        width: 40
                        height: 40

                        Rectangle {
                            anchors.centerIn: parent
                            width: 34
                            height: 34
                            radius: 17
                            visible: cell.inMonth && (cell.selected || cell.today)
                            color: cell.selected ? Kit.primary : "transparent"
                            border.width: cell.today && !cell.selected ? 1 : 0
                            border.color: Kit.primary
                        }
                        ZentrelText {
                            anchors.fill: parent
                            text: cell.dayText
                            color: cell.selected ? "white" : cell.selectable ? Kit.textColor : "#C8C8C8"
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: cell.selectable
                            onClicked: picker.selectCell(cell.index)
                            onDoubleClicked: {
                                if (picker.selectCell(cell.index))
                                    popup.accept();
                            }
                        }
                    }
                }
            }

            GridView {
                id: years
                objectName: "PersianDatePickerYears"
                anchors.fill: parent
                visible: picker.yearMode
                clip: true
                cellWidth: width / 4
                cellHeight: 44
                model: picker.yearTexts
                currentIndex: picker.selectedYearIndex
                onVisibleChanged: {
                    if (visible)
                        positionViewAtIndex(picker.selectedYearIndex, GridView.Center);
                }
                delegate: Item {
                    id: yearCell
                    required property int index
                    required property string modelData
                    objectName: "PersianDatePickerYear_" + modelData
                    width: years.cellWidth
                    height: years.cellHeight

                    Rectangle {
                        anchors.centerIn: parent
                        width: 64
                        height: 32
                        radius: 16
                        visible: yearCell.index === picker.selectedYearIndex
                        color: Kit.primary
                    }
                    ZentrelText {
                        anchors.fill: parent
                        text: yearCell.modelData
                        color: yearCell.index === picker.selectedYearIndex ? "white" : Kit.textColor
                        font.pixelSize: 15
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: picker.selectYear(yearCell.index)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 8

            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "PersianDatePickerCancel"
                flat: true
                focusPolicy: Qt.NoFocus
                text: picker.cancelText
                font.family: "iransans"
                Material.foreground: Kit.primary
                onClicked: popup.close()
            }
            Button {
                objectName: "PersianDatePickerConfirm"
                flat: true
                focusPolicy: Qt.NoFocus
                text: picker.confirmText
                font.family: "iransans"
                Material.foreground: Kit.primary
                onClicked: popup.accept()
            }
        }
    }
}
