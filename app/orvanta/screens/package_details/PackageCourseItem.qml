pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Screens.Main
import Orvanta.Screens.PackageDetails

// The package details page's own course card: the card of the screen class with the course's position
// on the package in its in-order badge.
CourseItem {
    objectName: "packageCourseItem"
}
