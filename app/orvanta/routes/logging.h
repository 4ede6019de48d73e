#pragma once

#include <QLoggingCategory>

namespace orvanta::routes {

// The one logging category of this folder: the router, its outlets and the dialogs. Warnings show; debug
// lines show with QT_LOGGING_RULES="lumora.routes.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcRoutes)

} // namespace orvanta::routes
