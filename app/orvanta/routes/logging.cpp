/*
 * Defines the routes logging category, showing info messages and above unless rules change it.
 */
#include "orvanta/routes/logging.h"

namespace orvanta::routes {

Q_LOGGING_CATEGORY(lcRoutes, "lumora.routes", QtInfoMsg)

} // namespace orvanta::routes
