#include "orvanta/screens/course_content/file_views/download_file_view_model.h"

#include "orvanta/services/download/file_download.h"

namespace orvanta::screens::course_content::file_views {

void DownloadFileViewModel::download() {
    const auto file = currentShownFile();
    if (!file || !cubit()) {
        return;
    }
    // Started, not awaited: the save dialog comes once the file has arrived.
    services::download::download(file->file ? file->file->url.value_or(QString()) : QString(),
                                 file->file ? file->file->name.value_or(QString()) : QString());
    if (!shownIsDone()) {
        markReadOnce(file->id);
    }
}

} // namespace orvanta::screens::course_content::file_views
