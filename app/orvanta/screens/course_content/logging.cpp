#include "orvanta/screens/course_content/logging.h"

namespace orvanta::screens::course_content {

Q_LOGGING_CATEGORY(lcCourseContentScreen, "lumora.course_content.screen")

} // namespace orvanta::screens::course_content
