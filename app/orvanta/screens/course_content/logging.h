#pragma once

#include <QLoggingCategory>

namespace orvanta::screens::course_content {

// The course content screen's log: views that cannot be made, dialogs that cannot open.
Q_DECLARE_LOGGING_CATEGORY(lcCourseContentScreen)

} // namespace orvanta::screens::course_content
