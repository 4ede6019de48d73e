#include "zentrel_widgets/environment.h"

QString toString(Environment environment) {
    switch (environment) {
    case Environment::lumora:
        return QStringLiteral("Environment.lumora");
    }
    return QStringLiteral("Environment.");
}
