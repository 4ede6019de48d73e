pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets
import Orvanta.Screens.Main

// "مشاهده بسته": the package card's one active part. Without a package to open it is the kit's inert grey.
ZentrelElevatedButton {
    id: root

    required property packageCard card

    objectName: "packageOpenButton"
    text: card.buttonText
    buttonHeight: 36
    buttonWidth: 128
    font.pixelSize: 13
    actionAvailable: card.opens
    onPressed: MainShell.openPackage(root.card)
}
