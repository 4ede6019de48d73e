#pragma once

#include "orvanta/screens/course_content/file_views/selected_file_model.h"

namespace orvanta::screens::course_content::file_views {

// The download view's button: each press downloads the file (the learner then picks where to save it);
// the first press also marks the file read, unless it is done. The mark does not wait for the save.
class DownloadFileViewModel : public orvanta::screens::course_content::file_views::SelectedFileModel {
    Q_OBJECT
    QML_ELEMENT

public:
    using SelectedFileModel::SelectedFileModel;

    Q_INVOKABLE void download();
};

} // namespace orvanta::screens::course_content::file_views
