/*
 * Defines the lcBarbarian category; info and above show by default, debug does not.
 */
#include "zentrel_barbarian/logging.h"

namespace zentrel_barbarian {

Q_LOGGING_CATEGORY(lcBarbarian, "lumora.barbarian", QtInfoMsg)

} // namespace zentrel_barbarian
