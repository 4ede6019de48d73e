/*
 * Defines the category, enabling info messages and above by default.
 */
#include "orvanta/cubits/splash/logging.h"

namespace orvanta::cubits::splash {

Q_LOGGING_CATEGORY(lcSplash, "lumora.cubits.splash", QtInfoMsg)

} // namespace orvanta::cubits::splash
