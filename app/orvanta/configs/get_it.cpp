#include "orvanta/configs/get_it.h"

#include <QQmlEngine>

namespace {

// Holders are QObjects that views bind to: deleted on the event loop, never by the engine.
template <class Holder> std::function<std::shared_ptr<Holder>()> lazyHolder() {
    return [] {
        auto* holder = new Holder;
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
    locator.registerLazySingleton<ProfileCubit>(lazyHolder<ProfileCubit>());
    locator.registerLazySingleton<DashboardCubit>(lazyHolder<DashboardCubit>());
    locator.registerLazySingleton<CompletedCoursesCubit>(lazyHolder<CompletedCoursesCubit>());
    locator.registerLazySingleton<WalletCubit>(lazyHolder<WalletCubit>());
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
