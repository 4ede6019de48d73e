/*
 * Selection wins over hover, so a selected row under the pointer keeps its 6 px line.
 */
#include "orvanta/screens/course_content/session_list_look.h"

namespace orvanta::screens::course_content {

RowMark SessionListLook::rowMark(bool selected, bool hovered) {
    if (selected) {
        return {QColor::fromRgba(0xFF000000), 6, QColor::fromRgba(0xFF004C52)};
    }
    if (hovered) {
        return {QColor::fromRgba(0xFF000000), 5, QColor::fromRgba(0xFF0577AF)};
    }
    return {panel(), 0, QColor::fromRgba(0xFF2D343E)};
}

} // namespace orvanta::screens::course_content
