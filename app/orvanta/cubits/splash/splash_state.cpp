#include "orvanta/cubits/splash/splash_state.h"

#include <QMetaEnum>

namespace orvanta::cubits::splash {

SplashState SplashState::copyWith(std::optional<SplashStateStatus> status,
                                  std::optional<QString> failureMessage,
                                  std::optional<PackageInfo> packageInfo) const {
    SplashState next;
    next.status = status.value_or(this->status);
    next.failureMessage = std::move(failureMessage);
    next.packageInfo = packageInfo ? std::move(packageInfo) : this->packageInfo;
    return next;
}

QString SplashState::toString() const {
    const QMetaEnum statuses = QMetaEnum::fromType<SplashStateStatus>();
    const QString message =
        failureMessage ? QStringLiteral("\"%1\"").arg(*failureMessage) : QStringLiteral("null");
    const QString version = packageInfo ? QStringLiteral("PackageInfo(versionName: %1, buildNumber: %2)")
                                              .arg(packageInfo->versionName, packageInfo->buildNumber)
                                        : QStringLiteral("null");
    return QStringLiteral("SplashState(status: SplashStateStatus.%1, failureMessage: %2, packageInfo: %3)")
        .arg(QLatin1String(statuses.valueToKey(int(status))), message, version);
}

} // namespace orvanta::cubits::splash
