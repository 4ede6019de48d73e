#pragma once

#include <QLoggingCategory>

namespace orvanta::cubits::splash {

// The one logging category of this folder: the splash and its version check. Warnings show; debug lines show
// with QT_LOGGING_RULES="lumora.cubits.splash.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSplash)

} // namespace orvanta::cubits::splash
