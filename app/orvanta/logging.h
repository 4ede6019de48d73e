#pragma once

#include <QLoggingCategory>

namespace orvanta {

// The one logging category of this folder: the start-up and the root element. Warnings show; debug lines show
// with QT_LOGGING_RULES="lumora.orvanta.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcOrvanta)

} // namespace orvanta
