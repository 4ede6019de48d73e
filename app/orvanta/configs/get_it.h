#pragma once

#include "orvanta/configs/service_locator.h"

#include "orvanta/cubits/completed_courses/completed_courses_cubit.h"
#include "orvanta/cubits/dashboard/dashboard_cubit.h"
#include "orvanta/cubits/profile/profile_cubit.h"
#include "orvanta/cubits/wallet/wallet_cubit.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvanta::configs {

// The application's service locator (the composition root's): the four long-lived state holders of the
// learner pages.
ServiceLocator& getIt();

// Registers ProfileCubit, DashboardCubit, CompletedCoursesCubit and WalletCubit, in that order, as lazily
// created single instances, each new one in the loading state.
void initializeGetIt(ServiceLocator& locator = getIt());

// Empties the locator (the holders are dropped, not closed), then registers fresh factories.
QCoro::Task<> unRegister(ServiceLocator& locator = getIt());

// The holders for QML pages, which borrow them: GetIt.dashboardCubit(page).
class GetItHolders : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GetIt)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE orvanta::cubits::profile::ProfileCubit* profileCubit(QObject* borrower);
    Q_INVOKABLE orvanta::cubits::dashboard::DashboardCubit* dashboardCubit(QObject* borrower);
    Q_INVOKABLE orvanta::cubits::completed_courses::CompletedCoursesCubit*
    completedCoursesCubit(QObject* borrower);
    Q_INVOKABLE orvanta::cubits::wallet::WalletCubit* walletCubit(QObject* borrower);
};

} // namespace orvanta::configs
