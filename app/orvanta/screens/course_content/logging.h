#pragma once

#include <QLoggingCategory>

namespace orvanta::screens::course_content {

// The one logging category of this folder: views that cannot be made, dialogs that cannot open. Debug
// lines show with QT_LOGGING_RULES="lumora.screens.course_content.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCourseContentScreen)

} // namespace orvanta::screens::course_content
