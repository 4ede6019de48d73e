pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// The course's picture fitted to the width it is given, in the picture's own proportions (16:9 until it
// has come, and for the fallback picture).
ZentrelFadeInImage {
    objectName: "BannerImage"
    fillMode: Image.PreserveAspectFit
    height: pictureSize.width > 0 ? width * pictureSize.height / pictureSize.width : width * 9 / 16
}
