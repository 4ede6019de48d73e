#pragma once

#include <QString>

namespace zentrel_widgets {

// The flavours; one build carries one of them.
enum class Environment { lumora };

// "Environment." followed by the value's name.
QString toString(Environment environment);

} // namespace zentrel_widgets
