/*
 * Names each Environment value as "Environment." followed by its name; a value outside the enum
 * gets the bare prefix.
 */
#include "zentrel_widgets/environment.h"

namespace zentrel_widgets {

QString toString(Environment environment) {
    switch (environment) {
    case Environment::lumora:
        return QStringLiteral("Environment.lumora");
    }
    return QStringLiteral("Environment.");
}

} // namespace zentrel_widgets
