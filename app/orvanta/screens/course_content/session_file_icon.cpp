/*
 * Maps a session file to the file name of its row picture, with the done and in-progress marks
 * taking precedence over the file's type.
 */
#include "orvanta/screens/course_content/session_file_icon.h"

namespace orvanta::screens::course_content {

QString sessionFileIcon(const models::SessionFile& file) {
    namespace codes = models::session_file_codes;
    // Progress is checked before type, so a finished homework item shows the done picture, not the
    // homework one.
    if (file.doneStatus == codes::done) {
        return QStringLiteral("done_type_icon.png");
    }
    if (file.doneStatus == codes::inProgress) {
        return QStringLiteral("inprogress_type_icon.png");
    }
    // A missing type counts as video, which gives the same picture as any unknown type code.
    switch (file.fileType.value_or(codes::video)) {
    case codes::pdf:
        return QStringLiteral("activity_pdf_icon.png");
    case codes::downloadableFile:
        return QStringLiteral("activity_download_file_icon.png");
    case codes::link:
        return QStringLiteral("activity_link_icon.png");
    case codes::onlineClass:
        return QStringLiteral("activity_online_course_icon.png");
    case codes::homework:
        return QStringLiteral("activity_practice_icon.png");
    case codes::exam:
        return QStringLiteral("activity_exam_icon.png");
    default:
        return QStringLiteral("activity_video_icon.png");
    }
}

} // namespace orvanta::screens::course_content
