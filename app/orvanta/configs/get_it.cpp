#include "get_it.h"

#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/utils/open_default_browser.h"
#include "zentrel_snakebar/snackbar.h"

#include <QQmlEngine>

namespace {

using orvanta::cubits::wallet::WalletCubit;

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
    locator.registerLazySingleton<WalletCubit>([] {
        // The repository reaches the application's HTTP client at each request; the browser hand-off
        // passes the one http/https allow-list.
        auto* holder = new WalletCubit(
            {WalletCubit::Requests::from(orvanta::BlocRepository()),
             [](std::optional<QString> address) { orvanta::openDefaultBrowser(std::move(address)); },
             [](const QString& message) {
                 Snackbar::showError(message);
             }});
        QQmlEngine::setObjectOwnership(holder, QQmlEngine::CppOwnership);
        return std::shared_ptr<WalletCubit>(holder, [](WalletCubit* dropped) { dropped->deleteLater(); });
    });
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

orvanta::cubits::wallet::WalletCubit* GetItHolders::walletCubit(QObject* borrower) {
    return getIt().borrow<WalletCubit>(borrower);
}
