pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// The product's picture of a basket line, from the network.
ZentrelFadeInImage {
    objectName: "basket_image"
    fillMode: Image.PreserveAspectCrop
}
