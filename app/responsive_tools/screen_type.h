#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace responsive_tools {

// The screen classes by window width: small up to 700, medium below 1280, large from 1280.
namespace ScreenType {
Q_NAMESPACE
QML_ELEMENT

enum Value { large, medium, small };
Q_ENUM_NS(Value)

} // namespace ScreenType

} // namespace responsive_tools
