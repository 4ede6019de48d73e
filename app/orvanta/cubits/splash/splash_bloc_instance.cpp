// The process's splash state holder and the application's collaborators it is made with.
#include "orvanta/cubits/splash/splash_bloc.h"

#include "app_services/app_services.h"
#include "orvanta/configs/session_callbacks.h"
#include "orvanta/cubits/bloc_repository/bloc_repository.h"
#include "orvanta/cubits/splash/build_version_service.h"
#include "orvanta/cubits/splash/dialog_host_update_presenter.h"
#include "orvanta/routes/router.h"
#include "orvanta/utils/open_default_browser.h"

#include <QJSEngine>

namespace orvanta::cubits::splash {

namespace {

// A repository for this one request, as every caller of the gateway makes one.
QCoro::Task<std::shared_ptr<const orvanta::models::AppVersionModel>>
requestAppVersion(app_services::AppServices& services) {
    const orvanta::cubits::bloc_repository::BlocRepository repository(services);
    co_return co_await repository.appVersion();
}

} // namespace

SplashBloc::Collaborators SplashBloc::applicationCollaborators(app_services::AppServices& services) {
    return {
        .versionService = std::make_shared<BuildVersionService>(),
        .appVersion = [&services] { return requestAppVersion(services); },
        .updateDialog =
            std::make_shared<DialogHostUpdatePresenter>([&services]() -> zentrel_widgets::DialogHost* {
                orvanta::routes::Router* router = services.router();
                return router ? &router->dialogs() : nullptr;
            }),
        // Started, not awaited: a failure to open is reported by the hand-off itself and the dialog stays.
        .openInBrowser = [](const QUrl& url) { orvanta::utils::openDefaultBrowser(url.toString()); },
        // The token store is consulted only once its storage is open.
        .checkedToken = [&services] { services.sessionCallbacks().checkedTokenWhenReady(); },
        .clock = services.clock(),
    };
}

SplashBloc* SplashBloc::create(QQmlEngine*, QJSEngine*) {
    SplashBloc* bloc = &app_services::AppServices::instance().splashBloc();
    QJSEngine::setObjectOwnership(bloc, QJSEngine::CppOwnership);
    return bloc;
}

} // namespace orvanta::cubits::splash

orvanta::cubits::splash::SplashBloc& app_services::AppServices::splashBloc() {
    if (!m_splashBloc) {
        using orvanta::cubits::splash::SplashBloc;
        m_splashBloc = std::make_shared<SplashBloc>(SplashBloc::applicationCollaborators(*this));
    }
    return *m_splashBloc;
}
