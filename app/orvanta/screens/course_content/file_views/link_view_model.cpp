/*
 * Marks the shown link read on a later state that still selects it, unless it is done.
 */
#include "orvanta/screens/course_content/file_views/link_view_model.h"

namespace orvanta::screens::course_content::file_views {

void LinkViewModel::newState() {
    if (!isShownFile(selected()) || shownIsDone()) {
        return;
    }
    markReadOnce(shownFile()->id);
}

} // namespace orvanta::screens::course_content::file_views
