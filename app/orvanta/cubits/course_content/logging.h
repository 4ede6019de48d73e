#pragma once

#include <QLoggingCategory>

namespace orvanta::cubits::course_content {

// The course content state holder's log: what goes wrong in its own use, never a learner's data.
Q_DECLARE_LOGGING_CATEGORY(lcCourseContent)

} // namespace orvanta::cubits::course_content
