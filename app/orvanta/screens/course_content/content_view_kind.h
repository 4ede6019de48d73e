#pragma once

#include "orvanta/cubits/course_content/course_content_state.h"

#include <QObject>
#include <QString>

namespace orvanta::screens::course_content {

Q_NAMESPACE

// What the content area of the course content screen shows.
enum class ContentViewKind {
    loading,
    failure,
    coursePreview,
    comingSoon,
    practice,
    videoPlayer,
    pdf,
    link,
    downloadFile,
    onlineCourse,
    nothing,
};
Q_ENUM_NS(ContentViewKind)

// Whether `file` carries a stream address: any of its onlineVideo addresses present and not empty.
[[nodiscard]] bool isVideoView(const models::SessionFile& file);

// The view for `state`, the first rule that holds deciding: loading; failure; no selected file: the
// course preview; displayType 3: coming soon; fileType (absent is 0) 5: homework; 0: video; a stream
// address: video; 1 with a file address: PDF; 1 without one, or 3: link; 2: download; 4: online class;
// anything else: nothing.
[[nodiscard]] ContentViewKind contentViewKind(const cubits::course_content::CourseContentState& state);

// Whether the kind shows one selected file, so its view is made anew for another file.
[[nodiscard]] bool showsFile(ContentViewKind kind);

// The kind's name ("pdf", "videoPlayer").
[[nodiscard]] QString contentViewKindName(ContentViewKind kind);

} // namespace orvanta::screens::course_content
