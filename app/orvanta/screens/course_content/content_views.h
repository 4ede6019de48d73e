#pragma once

#include "orvanta/screens/course_content/content_view_kind.h"

#include <QUrl>

namespace orvanta::screens::course_content {

// The QML view that shows a kind. Every view is listed in one table; a kind without a view of its own yet
// shows NothingView.
[[nodiscard]] QUrl contentViewSource(ContentViewKind kind);

} // namespace orvanta::screens::course_content
