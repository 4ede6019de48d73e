/*
 * Defines this folder's logging category; it shows info messages and above by default.
 */
#include "orvanta/logging.h"

namespace orvanta {

Q_LOGGING_CATEGORY(lcOrvanta, "lumora.orvanta", QtInfoMsg)

} // namespace orvanta
