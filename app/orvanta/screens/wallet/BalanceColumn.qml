pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zentrel.Widgets
import Orvanta.Screens.Wallet

// One column of the balance card: the balances' amounts or their names, the first at the top, the last
// at the bottom, the free height between them.
ColumnLayout {
    id: root

    property alias model: lines.model
    property bool amounts: true
    // Wider lines are cut at their end.
    property real maximumLineWidth: Infinity

    spacing: 0

    Repeater {
        id: lines
        delegate: ColumnLayout {
            id: line

            required property balanceLine card
            required property int index

            spacing: 0
            Layout.fillHeight: true

            Item {
                visible: line.index > 0
                Layout.fillHeight: true
            }
            ZentrelText {
                objectName: root.amounts ? "balanceAmount" : "balanceName"
                text: root.amounts ? line.card.amountText : line.card.nameText
                color: "#FF004C52"
                font.pixelSize: root.amounts ? 14 : 12
                font.weight: root.amounts ? Font.DemiBold : Font.Normal
                elide: Text.ElideRight
                Layout.maximumWidth: root.maximumLineWidth
                Layout.alignment: Qt.AlignTop | Edge.start
            }
        }
    }
}
