// The process's splash state holder and the application's collaborators it is made with.
#include "orvanta/cubits/splash/splash_bloc.h"

#include "orvanta/cubits/splash/build_version_service.h"

#include "orvanta/configs/session_callbacks.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/splash/dialog_host_update_presenter.h"
#include "orvanta/routes/router.h"
#include "orvanta/utils/open_default_browser.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

namespace orvanta::cubits::splash {

namespace {

// A repository for this one request, as every caller of the gateway makes one.
QCoro::Task<std::shared_ptr<const orvanta::models::AppVersionModel>> requestAppVersion() {
    const orvanta::cubits::bloc_repository::BlocRepository repository;
    co_return co_await repository.appVersion();
}

SplashBloc::Collaborators applicationCollaborators() {
    SplashBloc::Collaborators c;
    c.versionService = std::make_shared<BuildVersionService>();
    c.appVersion = requestAppVersion;
    c.updateDialog = std::make_shared<DialogHostUpdatePresenter>([]() -> orvanta::routes::DialogHost* {
        orvanta::routes::Router* router = orvanta::routes::Router::appRouter();
        return router ? &router->dialogs() : nullptr;
    });
    // Started, not awaited: a failure to open is reported by the hand-off itself and the dialog stays.
    c.openInBrowser = [](const QUrl& url) {
        orvanta::utils::openDefaultBrowser(url.toString());
    };
    // The token store is consulted only once its storage is open.
    c.checkedToken = [] {
        orvanta::configs::checkedTokenWhenReady();
    };
    return c;
}

} // namespace

SplashBloc& SplashBloc::instance() {
    static QPointer<SplashBloc> bloc;
    if (!bloc) {
        // Parented to the application so that it goes with it; it is never closed before.
        bloc = new SplashBloc(applicationCollaborators(), QCoreApplication::instance());
    }
    return *bloc;
}

SplashBloc* SplashBloc::create(QQmlEngine*, QJSEngine*) {
    SplashBloc* bloc = &instance();
    QJSEngine::setObjectOwnership(bloc, QJSEngine::CppOwnership);
    return bloc;
}

} // namespace orvanta::cubits::splash
