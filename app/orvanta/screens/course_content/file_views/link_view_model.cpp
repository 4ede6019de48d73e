#include "orvanta/screens/course_content/file_views/link_view_model.h"

namespace orvanta::screens::course_content::file_views {

void LinkViewModel::newState() {
    const auto file = selected();
    if (!file || selectedIsDone()) {
        return;
    }
    markReadOnce(file->id);
}

} // namespace orvanta::screens::course_content::file_views
