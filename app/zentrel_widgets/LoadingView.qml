pragma ComponentBehavior: Bound
import QtQuick
import Zentrel.Widgets

// A page's loading state: the kit's spinner.
ZentrelCircularProgress {
}
