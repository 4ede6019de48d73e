#pragma once

#include "orvanta/models/course_content_model.h"

#include <QString>

namespace orvanta::screens::course_content {

// The picture of a file row of the session list, its progress first: done, in progress, then its type
// (a PDF, a download, a link, an online class, homework, an exam; a video for any other type or none).
[[nodiscard]] QString sessionFileIcon(const models::SessionFile& file);

} // namespace orvanta::screens::course_content
