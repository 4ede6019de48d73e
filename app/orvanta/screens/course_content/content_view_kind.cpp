/*
 * Decides which view the course content area shows from the screen's state, and names each kind
 * through Qt's meta-enum so the names are exactly the enumerators' names. contentViewKind tries
 * its rules in a fixed order, so an earlier rule hides every later one for the same file.
 * showsFile tells ContentView's view key which kinds depend on the selected file.
 */
#include "orvanta/screens/course_content/content_view_kind.h"

#include <QMetaEnum>

namespace orvanta::screens::course_content {

namespace {

// An address counts only when it is present and not empty, so an empty string is treated like no
// address at all.
bool present(const std::optional<QString>& address) {
    return address && !address->isEmpty();
}

} // namespace

bool isVideoView(const models::SessionFile& file) {
    if (!file.onlineVideo) {
        return false;
    }
    const models::OnlineVideo& video = *file.onlineVideo;
    // Any one of the five sizes is enough to count as a stream.
    return present(video.veryMiniSmall) || present(video.miniSmall) || present(video.small) ||
           present(video.medium) || present(video.large);
}

ContentViewKind contentViewKind(const cubits::course_content::CourseContentState& state) {
    using cubits::course_content::Status;
    namespace codes = models::session_file_codes;
    if (state.status == Status::loading) {
        return ContentViewKind::loading;
    }
    if (state.status == Status::failure) {
        return ContentViewKind::failure;
    }
    if (!state.selectedSessionFile) {
        return ContentViewKind::coursePreview;
    }
    const models::SessionFile& file = *state.selectedSessionFile;
    // A missing fileType is taken as video, so once the coming-soon and homework rules pass, a
    // file with no type goes to the video player.
    const qint64 fileType = file.fileType.value_or(codes::video);
    // displayType is checked before fileType, so a coming-soon homework or video still shows
    // coming soon.
    if (file.displayType == codes::comingSoon) {
        return ContentViewKind::comingSoon;
    }
    if (fileType == codes::homework) {
        return ContentViewKind::practice;
    }
    // A stream address makes a file of any later type, a PDF or a link say, a video.
    if (fileType == codes::video || isVideoView(file)) {
        return ContentViewKind::videoPlayer;
    }
    // A PDF is shown in place only with a non-empty file address; without one it falls through to
    // the link rule below.
    if (fileType == codes::pdf && file.file && present(file.file->url)) {
        return ContentViewKind::pdf;
    }
    if (fileType == codes::pdf || fileType == codes::link) {
        return ContentViewKind::link;
    }
    if (fileType == codes::downloadableFile) {
        return ContentViewKind::downloadFile;
    }
    if (fileType == codes::onlineClass) {
        return ContentViewKind::onlineCourse;
    }
    // An unknown type code lands here rather than failing.
    return ContentViewKind::nothing;
}

// Every kind after coursePreview counts, nothing included, so even an unknown file's view is keyed
// by that file.
bool showsFile(ContentViewKind kind) {
    switch (kind) {
    case ContentViewKind::loading:
    case ContentViewKind::failure:
    case ContentViewKind::coursePreview:
        return false;
    default:
        return true;
    }
}

QString contentViewKindName(ContentViewKind kind) {
    return QString::fromLatin1(QMetaEnum::fromType<ContentViewKind>().valueToKey(int(kind)));
}

} // namespace orvanta::screens::course_content
