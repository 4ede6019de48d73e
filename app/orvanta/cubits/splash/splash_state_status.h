#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::cubits::splash {

Q_NAMESPACE
// QML reads the values as Splash.SplashStateStatus.failure.
QML_NAMED_ELEMENT(Splash)

// Progress of the splash. Views read only `failure`; the root view's first route reads `completed`.
enum class SplashStateStatus { loading, startAnimation, failure, completed };
Q_ENUM_NS(SplashStateStatus)

} // namespace orvanta::cubits::splash
