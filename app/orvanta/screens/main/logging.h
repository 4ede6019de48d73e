/*
 * Declares the main screens' logging category for their source files.
 */
#pragma once

#include <QLoggingCategory>

namespace orvanta::screens::main {
Q_DECLARE_LOGGING_CATEGORY(lcScreensMain)
}
