import QtQuick

// A page's loading state: the kit's spinner.
ZentrelCircularProgress {
}
