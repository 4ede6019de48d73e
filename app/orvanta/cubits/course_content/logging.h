#pragma once

#include <QLoggingCategory>

namespace orvanta::cubits::course_content {

// The one logging category of this folder: what goes wrong in the state holder's own use, never a
// learner's data. Debug lines show with QT_LOGGING_RULES="lumora.cubits.course_content.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCourseContent)

} // namespace orvanta::cubits::course_content
