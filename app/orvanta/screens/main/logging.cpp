/*
 * Defines that category; info and higher show by default, debug does not.
 */
#include "orvanta/screens/main/logging.h"

namespace orvanta::screens::main {
Q_LOGGING_CATEGORY(lcScreensMain, "lumora.screens.main", QtInfoMsg)
}
