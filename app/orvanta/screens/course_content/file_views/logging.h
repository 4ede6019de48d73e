#pragma once

#include <QLoggingCategory>

namespace orvanta::screens::course_content::file_views {

// The one logging category of this folder. Debug lines show with
// QT_LOGGING_RULES="lumora.screens.course_content.file_views.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcFileViews)

} // namespace orvanta::screens::course_content::file_views
