#pragma once

#include "orvanta/cubits/splash/package_info.h"
#include "orvanta/cubits/splash/splash_state_status.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvanta::cubits::splash {

// What the splash shows: its progress, the failure view's message and the running program's version.
struct SplashState {
    Q_GADGET
    QML_VALUE_TYPE(splashState)
    Q_PROPERTY(orvanta::cubits::splash::SplashStateStatus status MEMBER status CONSTANT)
    // The failure view's message; empty while there is none.
    Q_PROPERTY(QString failureMessage READ failureMessageText CONSTANT)
    // The version name shown at the bottom of the splash; empty until the version has been read.
    Q_PROPERTY(QString versionName READ versionName CONSTANT)

public:
    SplashStateStatus status = SplashStateStatus::loading;
    std::optional<QString> failureMessage;
    std::optional<PackageInfo> packageInfo;

    // `status` and `packageInfo` keep their values unless given; `failureMessage` takes the given value and
    // becomes absent when none is given.
    [[nodiscard]] SplashState copyWith(std::optional<SplashStateStatus> status = std::nullopt,
                                       std::optional<QString> failureMessage = std::nullopt,
                                       std::optional<PackageInfo> packageInfo = std::nullopt) const;

    [[nodiscard]] QString failureMessageText() const { return failureMessage.value_or(QString()); }
    [[nodiscard]] QString versionName() const { return packageInfo ? packageInfo->versionName : QString(); }

    // "SplashState(status: SplashStateStatus.loading, failureMessage: null, packageInfo: null)"
    [[nodiscard]] QString toString() const;

    bool operator==(const SplashState&) const = default;
};

} // namespace orvanta::cubits::splash
