/*
 * Fills and empties the composition root's service locator with the learner pages' four state
 * holders and lends them to QML pages. unRegister must finish the reset before it registers again,
 * since registering a type that is still registered throws. The QML singleton only forwards each
 * page's request to borrow on the locator.
 */
#include "orvanta/configs/get_it.h"

#include "app_services/app_services.h"

#include <QQmlEngine>

namespace orvanta::configs {

namespace {

// Holders are QObjects that views bind to: deleted on the event loop, never by the engine.
template <class Holder> std::function<std::shared_ptr<Holder>()> lazyHolder() {
    return [] {
        auto* holder = new Holder;
        // CppOwnership keeps the QML engine from deleting a holder that it was handed through an
        // invokable.
        QQmlEngine::setObjectOwnership(holder, QQmlEngine::CppOwnership);
        // When the last reference drops, the deleter only schedules the deletion with deleteLater.
        // A view still reading the holder in the same pass of the event loop finds it alive.
        return std::shared_ptr<Holder>(holder, [](Holder* dropped) { dropped->deleteLater(); });
    };
}

} // namespace

ServiceLocator& getIt() {
    return app_services::AppServices::instance().serviceLocator();
}

void initializeGetIt(ServiceLocator& locator) {
    locator.registerLazySingleton<orvanta::cubits::profile::ProfileCubit>(
        lazyHolder<orvanta::cubits::profile::ProfileCubit>());
    locator.registerLazySingleton<orvanta::cubits::dashboard::DashboardCubit>(
        lazyHolder<orvanta::cubits::dashboard::DashboardCubit>());
    locator.registerLazySingleton<orvanta::cubits::completed_courses::CompletedCoursesCubit>(
        lazyHolder<orvanta::cubits::completed_courses::CompletedCoursesCubit>());
    locator.registerLazySingleton<orvanta::cubits::wallet::WalletCubit>(
        lazyHolder<orvanta::cubits::wallet::WalletCubit>());
}

QCoro::Task<> unRegister(ServiceLocator& locator) {
    co_await locator.reset();
    // This comes after the awaited reset. Before the reset each type would still be registered,
    // and registerLazySingleton would throw RegistryError.
    initializeGetIt(locator);
}

orvanta::cubits::profile::ProfileCubit* GetItHolders::profileCubit(QObject* borrower) {
    // The page passed as borrower keeps the holder alive while it lives. A null borrower gets the
    // pointer without keeping it.
    return getIt().borrow<orvanta::cubits::profile::ProfileCubit>(borrower);
}

orvanta::cubits::dashboard::DashboardCubit* GetItHolders::dashboardCubit(QObject* borrower) {
    return getIt().borrow<orvanta::cubits::dashboard::DashboardCubit>(borrower);
}

orvanta::cubits::completed_courses::CompletedCoursesCubit*
GetItHolders::completedCoursesCubit(QObject* borrower) {
    return getIt().borrow<orvanta::cubits::completed_courses::CompletedCoursesCubit>(borrower);
}

orvanta::cubits::wallet::WalletCubit* GetItHolders::walletCubit(QObject* borrower) {
    return getIt().borrow<orvanta::cubits::wallet::WalletCubit>(borrower);
}

} // namespace orvanta::configs
