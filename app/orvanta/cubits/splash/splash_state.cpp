/*
 * Derives new splash states from partial changes and renders them as text.
 */
#include "orvanta/cubits/splash/splash_state.h"

#include "zentrel_network/enum_text.h"

namespace orvanta::cubits::splash {

SplashState SplashState::copyWith(std::optional<SplashStateStatus> status,
                                  std::optional<QString> failureMessage,
                                  std::optional<PackageInfo> packageInfo) const {
    SplashState next;
    next.status = status.value_or(this->status);
    // Unlike status and packageInfo, the message is not kept when absent: any copy made without
    // one clears it.
    next.failureMessage = std::move(failureMessage);
    next.packageInfo = packageInfo ? std::move(packageInfo) : this->packageInfo;
    return next;
}

QString SplashState::toString() const {
    // A present message prints in double quotes and an absent one as null, as an absent
    // packageInfo does.
    const QString message =
        failureMessage ? QStringLiteral("\"%1\"").arg(*failureMessage) : QStringLiteral("null");
    const QString version = packageInfo ? QStringLiteral("PackageInfo(versionName: %1, buildNumber: %2)")
                                              .arg(packageInfo->versionName, packageInfo->buildNumber)
                                        : QStringLiteral("null");
    return QStringLiteral("SplashState(status: %1, failureMessage: %2, packageInfo: %3)")
        .arg(zentrel_network::enumText(status), message, version);
}

} // namespace orvanta::cubits::splash
