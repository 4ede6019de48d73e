/*
 * Defines the screen folder's logging category, showing info and above by default.
 */
#include "orvanta/screens/course_content/logging.h"

namespace orvanta::screens::course_content {

Q_LOGGING_CATEGORY(lcCourseContentScreen, "lumora.screens.course_content", QtInfoMsg)

} // namespace orvanta::screens::course_content
