#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace splash_state_status {
Q_NAMESPACE
QML_NAMED_ELEMENT(SplashStateStatus)

// Progress of the splash. Views read only `failure`; the root view's first route reads `completed`.
enum class SplashStateStatus { loading, startAnimation, failure, completed };
Q_ENUM_NS(SplashStateStatus)

} // namespace splash_state_status

using splash_state_status::SplashStateStatus;
