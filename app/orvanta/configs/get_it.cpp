#include "get_it.h"

#include "engine/service_registry.h"
#include "engine/services/file_dialog_service.h"
#include "orvanta/routes/router.h"
#include "orvanta/utils/platform_services.h"
#include "zentrel_network/clock.h"
#include "zentrel_snakebar/snackbar.h"

#include <QQmlEngine>

namespace {

using orvanta::cubits::profile::ProfileCubit;

// Holders are QObjects that views bind to: deleted on the event loop, never by the engine.
template <class Holder, class... Arguments>
std::function<std::shared_ptr<Holder>()> lazyHolder(std::function<Arguments()>... collaborators) {
    return [collaborators...] {
        auto* holder = new Holder(collaborators()...);
        QQmlEngine::setObjectOwnership(holder, QQmlEngine::CppOwnership);
        return std::shared_ptr<Holder>(holder, [](Holder* dropped) { dropped->deleteLater(); });
    };
}

// The profile's collaborators: the application's clock, the gateway repository, the token store's
// people id, the platform's file dialog, the router's dialogs and the toasts.
ProfileCubit::Collaborators profileCollaborators() {
    ProfileCubit::Collaborators c;
    c.clock = &zentrel::Clock::app();
    c.userModelSub = orvanta::cubits::profile::getUserModelSub;
    c.fileDialogs = []() -> engine::FileDialogService* {
        engine::ServiceRegistry* services = orvanta::platformServices();
        return services ? services->get<engine::FileDialogService>() : nullptr;
    };
    c.confirmUpdateProfileDialog = confirmUpdateProfileDialog;
    c.showError = [](const QString& message) {
        Snackbar::showError(message);
    };
    c.showSuccess = [](const QString& message) {
        Snackbar::showSuccess(message);
    };
    return c;
}

} // namespace

void confirmUpdateProfileDialog(ProfileCubit& cubit) {
    if (orvanta::Router* router = orvanta::Router::appRouter()) {
        router->dialogs().open(
            QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Screens/Profile/ConfirmUpdateProfileDialog.qml")),
            {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}}, /*dismissible=*/false);
    }
}

orvanta::ServiceLocator& getIt() {
    static orvanta::ServiceLocator* locator = new orvanta::ServiceLocator;
    return *locator;
}

void initializeGetIt() {
    orvanta::ServiceLocator& locator = getIt();
    locator.registerLazySingleton<ProfileCubit>(
        lazyHolder<ProfileCubit>(std::function<ProfileCubit::Collaborators()>(profileCollaborators)));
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
