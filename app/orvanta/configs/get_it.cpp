#include "get_it.h"

#include <QQmlEngine>

namespace {

using orvanta::cubits::completed_courses::CompletedCoursesCubit;
using orvanta::cubits::dashboard::DashboardCubit;
using orvanta::cubits::profile::ProfileCubit;

// Holders are QObjects that views bind to: deleted on the event loop, never by the engine.
template <class Holder> std::function<std::shared_ptr<Holder>()> lazyHolder(std::function<Holder*()> make) {
    return [make = std::move(make)] {
        Holder* holder = make();
        QQmlEngine::setObjectOwnership(holder, QQmlEngine::CppOwnership);
        return std::shared_ptr<Holder>(holder, [](Holder* dropped) { dropped->deleteLater(); });
    };
}

} // namespace

orvanta::ServiceLocator& getIt() {
    static orvanta::ServiceLocator* locator = new orvanta::ServiceLocator;
    return *locator;
}

void initializeGetIt() {
    orvanta::ServiceLocator& locator = getIt();
    // The repository reaches the application's HTTP client at each request.
    locator.registerLazySingleton<ProfileCubit>(lazyHolder<ProfileCubit>([] {
        return new ProfileCubit(orvanta::BlocRepository(), orvanta::cubits::profile::getUserModelSub);
    }));
    locator.registerLazySingleton<DashboardCubit>(
        lazyHolder<DashboardCubit>([] { return new DashboardCubit(orvanta::BlocRepository()); }));
    locator.registerLazySingleton<CompletedCoursesCubit>(lazyHolder<CompletedCoursesCubit>(
        [] { return new CompletedCoursesCubit(orvanta::BlocRepository()); }));
    locator.registerLazySingleton<WalletCubit>(lazyHolder<WalletCubit>([] { return new WalletCubit; }));
}

QCoro::Task<> unRegister() {
    co_await getIt().reset();
    initializeGetIt();
}

ProfileCubit* GetItHolders::profileCubit(QObject* borrower) {
    return getIt().borrow<ProfileCubit>(borrower);
}

DashboardCubit* GetItHolders::dashboardCubit(QObject* borrower) {
    return getIt().borrow<DashboardCubit>(borrower);
}

CompletedCoursesCubit* GetItHolders::completedCoursesCubit(QObject* borrower) {
    return getIt().borrow<CompletedCoursesCubit>(borrower);
}

WalletCubit* GetItHolders::walletCubit(QObject* borrower) {
    return getIt().borrow<WalletCubit>(borrower);
}
