pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl

// A white card of the wallet and invoice pages: rounded corners and a slight lift.
Rectangle {
    radius: 8
    color: "white"
    layer.enabled: true
    layer.effect: ElevationEffect {
        elevation: 1
    }
}
