pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick

// The one way to say where things go horizontally. The application lays out right to left: the shell,
// and the layers outside it (dialogs, toasts), turn `mirrored` on for all they hold. Under that mirroring
// Qt flips an explicit Left and Right, so an alignment is written as `start` or `end` of the reading
// direction, never as a hard side, and never with the mirroring turned off.
QtObject {
    readonly property bool mirrored: true
    readonly property int start: Qt.AlignLeft
    readonly property int end: Qt.AlignRight

    // The start edge of a run of text in its own direction (a number read left to right, for one).
    function startOf(direction: int): int {
        return direction === Qt.LeftToRight ? end : start;
    }
}
