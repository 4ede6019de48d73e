/*
 * Defines lcProfile with debug messages off by default; info, warnings and above are shown.
 */
#include "orvanta/cubits/profile/logging.h"

namespace orvanta::cubits::profile {

Q_LOGGING_CATEGORY(lcProfile, "lumora.cubits.profile", QtInfoMsg)

} // namespace orvanta::cubits::profile
