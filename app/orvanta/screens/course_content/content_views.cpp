#include "orvanta/screens/course_content/content_views.h"

#include <map>

namespace orvanta::screens::course_content {

namespace {

QUrl module(const char* path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/") + QLatin1String(path));
}

// One line per view: its kind and its component. A view is given the screen's state holder as its
// `cubit` when it declares that property.
const std::map<ContentViewKind, QUrl>& views() {
    static const std::map<ContentViewKind, QUrl> table = {
        {ContentViewKind::loading, module("Zentrel/Widgets/LoadingView.qml")},
        {ContentViewKind::failure, module("Orvanta/Screens/CourseContent/CourseContentFailureView.qml")},
        {ContentViewKind::nothing, module("Orvanta/Screens/CourseContent/NothingView.qml")},
    };
    return table;
}

} // namespace

QUrl contentViewSource(ContentViewKind kind) {
    const auto& table = views();
    const auto found = table.find(kind);
    return found != table.end() ? found->second : table.at(ContentViewKind::nothing);
}

} // namespace orvanta::screens::course_content
