#include "orvanta/configs/get_it.h"

#include "app_services/app_services.h"
#include "engine/service_registry.h"
#include "engine/services/file_dialog_service.h"
#include "orvanta/routes/router.h"
#include "zentrel_snakebar/snackbar.h"

#include <QQmlEngine>

namespace orvanta::configs {

namespace {

// Holders are QObjects that views bind to: deleted on the event loop, never by the engine.
template <class Holder> std::function<std::shared_ptr<Holder>()> lazyHolder() {
    return [] {
        auto* holder = new Holder;
        QQmlEngine::setObjectOwnership(holder, QQmlEngine::CppOwnership);
        return std::shared_ptr<Holder>(holder, [](Holder* dropped) { dropped->deleteLater(); });
    };
}

// The profile's holder, made from the composition root: its clock, repository and router, the token
// store's people id, the platform's file dialog, the router's dialogs and the toasts.
std::shared_ptr<orvanta::cubits::profile::ProfileCubit> makeProfileCubit() {
    using orvanta::cubits::profile::ProfileCubit;
    app_services::AppServices& services = app_services::AppServices::instance();
    ProfileCubit::Collaborators c;
    c.userModelSub = orvanta::cubits::profile::getUserModelSub;
    c.fileDialogs = [&services]() -> engine::FileDialogService* {
        engine::ServiceRegistry* platform = services.platformServices();
        return platform ? platform->get<engine::FileDialogService>() : nullptr;
    };
    c.confirmUpdateProfileDialog = [&services](ProfileCubit& cubit) {
        confirmUpdateProfileDialog(cubit, services);
    };
    c.showError = [](const QString& message) {
        zentrel_snakebar::Snackbar::showError(message);
    };
    c.showSuccess = [](const QString& message) {
        zentrel_snakebar::Snackbar::showSuccess(message);
    };
    auto* holder = new ProfileCubit(orvanta::cubits::CubitServices(services), std::move(c));
    QQmlEngine::setObjectOwnership(holder, QQmlEngine::CppOwnership);
    return std::shared_ptr<ProfileCubit>(holder, [](ProfileCubit* dropped) { dropped->deleteLater(); });
}

} // namespace

void confirmUpdateProfileDialog(orvanta::cubits::profile::ProfileCubit& cubit,
                                app_services::AppServices& services) {
    if (orvanta::routes::Router* router = services.router()) {
        router->dialogs().open(
            QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/Profile/ConfirmUpdateProfileDialog.qml")),
            {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}}, /*dismissible=*/false);
    }
}

ServiceLocator& getIt() {
    return app_services::AppServices::instance().serviceLocator();
}

void initializeGetIt(ServiceLocator& locator) {
    locator.registerLazySingleton<orvanta::cubits::profile::ProfileCubit>(makeProfileCubit);
    locator.registerLazySingleton<orvanta::cubits::dashboard::DashboardCubit>(
        lazyHolder<orvanta::cubits::dashboard::DashboardCubit>());
    locator.registerLazySingleton<orvanta::cubits::completed_courses::CompletedCoursesCubit>(
        lazyHolder<orvanta::cubits::completed_courses::CompletedCoursesCubit>());
    locator.registerLazySingleton<orvanta::cubits::wallet::WalletCubit>(
        lazyHolder<orvanta::cubits::wallet::WalletCubit>());
}

QCoro::Task<> unRegister(ServiceLocator& locator) {
    co_await locator.reset();
    initializeGetIt(locator);
}

orvanta::cubits::profile::ProfileCubit* GetItHolders::profileCubit(QObject* borrower) {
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
