/*
 * Defines the profile widgets' logging category, enabled from info messages upward by default.
 */
#include "orvanta/widgets/profile/logging.h"

namespace orvanta::widgets::profile {
Q_LOGGING_CATEGORY(lcWidgetsProfile, "lumora.widgets.profile", QtInfoMsg)
}
