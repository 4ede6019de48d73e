/*
 * Defines the widgets category with info as its lowest enabled level, so debug messages stay off
 * unless logging rules turn them on.
 */
#include "zentrel_widgets/logging.h"

namespace zentrel_widgets {

Q_LOGGING_CATEGORY(lcWidgets, "lumora.widgets", QtInfoMsg)

} // namespace zentrel_widgets
