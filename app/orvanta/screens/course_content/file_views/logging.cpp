/*
 * Defines this folder's logging category, which shows info and above unless logging rules say
 * otherwise.
 */
#include "orvanta/screens/course_content/file_views/logging.h"

namespace orvanta::screens::course_content::file_views {

Q_LOGGING_CATEGORY(lcFileViews, "lumora.screens.course_content.file_views", QtInfoMsg)

} // namespace orvanta::screens::course_content::file_views
