#pragma once

#include <QString>

namespace zentrel_widgets {

// The keys of a flavour's values, in the order the start-up fills them.
enum class Keys { appName, appNamePersian, baseUrl, xClientId, initialRoute, splashText };

// "Keys." followed by the value's name.
QString toString(Keys key);

} // namespace zentrel_widgets
