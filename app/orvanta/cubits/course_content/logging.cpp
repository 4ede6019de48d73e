/*
 * Defines the folder's logging category; messages below info level stay hidden unless a rule
 * enables them.
 */
#include "orvanta/cubits/course_content/logging.h"

namespace orvanta::cubits::course_content {

Q_LOGGING_CATEGORY(lcCourseContent, "lumora.cubits.course_content", QtInfoMsg)

} // namespace orvanta::cubits::course_content
