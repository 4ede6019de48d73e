#pragma once

#include <QLoggingCategory>

namespace zentrel_barbarian {

// The one logging category of this folder: the typed storage and its credential store. Warnings show; debug
// lines show with QT_LOGGING_RULES="lumora.barbarian.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcBarbarian)

} // namespace zentrel_barbarian
