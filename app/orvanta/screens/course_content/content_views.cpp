/*
 * Maps each content view kind to the QML component that shows it, the components living in the
 * application's resources under the qrc:/qt/qml/ prefix. The table is built once, on first use,
 * and a kind is looked up in it with the nothing view as the fallback.
 */
#include "orvanta/screens/course_content/content_views.h"

#include <map>

namespace orvanta::screens::course_content {

namespace {

// `path` is relative to the QML module root: "Zentrel/Widgets/LoadingView.qml" becomes
// qrc:/qt/qml/Zentrel/Widgets/LoadingView.qml.
QUrl module(const char* path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/") + QLatin1String(path));
}

// One line per view: its kind and its component. A view is given the screen's state holder as its
// `cubit` when it declares that property.
const std::map<ContentViewKind, QUrl>& views() {
    // A function-local static: built on the first call rather than at start-up, and initialised
    // only once even if two threads make that first call together.
    static const std::map<ContentViewKind, QUrl> table = {
        {ContentViewKind::loading, module("Zentrel/Widgets/LoadingView.qml")},
        {ContentViewKind::failure, module("Orvanta/Screens/CourseContent/CourseContentFailureView.qml")},
        {ContentViewKind::nothing, module("Orvanta/Screens/CourseContent/NothingView.qml")},
        {ContentViewKind::pdf, module("Orvanta/Screens/CourseContent/FileViews/PdfView.qml")},
        {ContentViewKind::link, module("Orvanta/Screens/CourseContent/FileViews/LinkView.qml")},
        {ContentViewKind::downloadFile,
         module("Orvanta/Screens/CourseContent/FileViews/DownloadFileView.qml")},
        {ContentViewKind::comingSoon, module("Orvanta/Screens/CourseContent/FileViews/ComingSoonView.qml")},
        {ContentViewKind::coursePreview,
         module("Orvanta/Screens/CourseContent/CoursePreview/CoursePreviewView.qml")},
        {ContentViewKind::onlineCourse,
         module("Orvanta/Screens/CourseContent/CoursePreview/OnlineCourseView.qml")},
        {ContentViewKind::practice, module("Orvanta/Screens/CourseContent/Practice/PracticeView.qml")},
        {ContentViewKind::videoPlayer,
         module("Orvanta/Screens/CourseContent/VideoPlayer/VideoPlayerView.qml")},
    };
    return table;
}

} // namespace

QUrl contentViewSource(ContentViewKind kind) {
    const auto& table = views();
    const auto found = table.find(kind);
    // A kind missing from the table gets the nothing view's component; at() throws only if the
    // nothing entry itself is absent.
    return found != table.end() ? found->second : table.at(ContentViewKind::nothing);
}

} // namespace orvanta::screens::course_content
