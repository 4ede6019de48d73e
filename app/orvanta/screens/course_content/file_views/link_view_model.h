#pragma once

#include "orvanta/screens/course_content/file_views/selected_file_model.h"

namespace orvanta::screens::course_content::file_views {

// The link view's read mark: the first new state after the view is shown that still selects this link
// (the refetch that follows the in-progress mark, say) marks it read, unless it is done; the state current
// when the view is shown does not count, nor one that selects another file (it replaces this view). At
// most one mark goes out while the view is shown.
class LinkViewModel : public orvanta::screens::course_content::file_views::SelectedFileModel {
    Q_OBJECT
    QML_ELEMENT

public:
    using SelectedFileModel::SelectedFileModel;

protected:
    void newState() override;
};

} // namespace orvanta::screens::course_content::file_views
