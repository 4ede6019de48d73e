#pragma once

#include <QLoggingCategory>

namespace zentrel_widgets {

// The one logging category of this folder: the widget kit and its dialogs. Warnings show; debug lines
// show with QT_LOGGING_RULES="lumora.widgets.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)

} // namespace zentrel_widgets
